#!/usr/bin/env python3
"""Writes the serial driver catalogue under data/files/Link/serial/ from the tables below.

Run from the repository root after changing a table; the generated files are committed.
Register entries: (name, kind, radix, range) with kind "B" bit, "W" word, "BW" both.
"""
import os

# Register sets shared by PLC families that copy one another's notation.
def fx(x, m, s, t, c, d, extra=()):
    return [("X", "B", "O", x), ("Y", "B", "O", x), ("M", "B", "D", m), ("S", "B", "D", s),
            ("T", "B", "D", t), ("C", "B", "D", c), ("D", "W", "D", d),
            ("TN", "W", "D", t), ("CN", "W", "D", c)] + list(extra)

def modbus():
    return [("0x", "B", "D", "0-65535"), ("1x", "B", "D", "0-65535"),
            ("3x", "W", "D", "0-65535"), ("4x", "W", "D", "0-65535")]

def q_series():
    return [("X", "B", "H", "0-1FFF"), ("Y", "B", "H", "0-1FFF"), ("M", "B", "D", "0-8191"),
            ("L", "B", "D", "0-8191"), ("B", "B", "H", "0-1FFF"), ("F", "B", "D", "0-2047"),
            ("SM", "B", "D", "0-2047"), ("TS", "B", "D", "0-2047"), ("CS", "B", "D", "0-1023"),
            ("D", "W", "D", "0-12287"), ("W", "W", "H", "0-1FFF"), ("R", "W", "D", "0-32767"),
            ("SD", "W", "D", "0-2047"), ("TN", "W", "D", "0-2047"), ("CN", "W", "D", "0-1023")]

def s7_200():
    return [("I", "B", "D.D", "0.0-15.7"), ("Q", "B", "D.D", "0.0-15.7"),
            ("M", "B", "D.D", "0.0-31.7"), ("SM", "B", "D.D", "0.0-549.7"),
            ("V", "B", "D.D", "0.0-10239.7"), ("T", "BW", "D", "0-255"), ("C", "BW", "D", "0-255"),
            ("VW", "W", "D", "0-10238"), ("IW", "W", "D", "0-14"), ("QW", "W", "D", "0-14"),
            ("MW", "W", "D", "0-30"), ("SMW", "W", "D", "0-548"), ("AIW", "W", "D", "0-62"),
            ("AQW", "W", "D", "0-62")]

def s7_300():
    return [("I", "B", "D.D", "0.0-127.7"), ("Q", "B", "D.D", "0.0-127.7"),
            ("M", "B", "D.D", "0.0-255.7"), ("T", "BW", "D", "0-255"), ("C", "BW", "D", "0-255"),
            ("IW", "W", "D", "0-126"), ("QW", "W", "D", "0-126"), ("MW", "W", "D", "0-254"),
            ("DB", "W", "D.W", "1.0-255.65534")]

def panasonic():
    return [("X", "B", "DH", "0-109F"), ("Y", "B", "DH", "0-109F"), ("R", "B", "DH", "0-886F"),
            ("L", "B", "DH", "0-639F"), ("T", "B", "D", "0-1023"), ("C", "B", "D", "0-1023"),
            ("DT", "W", "D", "0-32764"), ("WX", "W", "D", "0-109"), ("WY", "W", "D", "0-109"),
            ("WR", "W", "D", "0-886"), ("WL", "W", "D", "0-639"), ("SV", "W", "D", "0-1023"),
            ("EV", "W", "D", "0-1023"), ("LD", "W", "D", "0-8447"), ("FL", "W", "D", "0-32764")]

def fatek():
    return [("X", "B", "D", "0-255"), ("Y", "B", "D", "0-255"), ("M", "B", "D", "0-2001"),
            ("S", "B", "D", "0-999"), ("T", "B", "D", "0-255"), ("C", "B", "D", "0-255"),
            ("R", "W", "D", "0-3839"), ("D", "W", "D", "0-2998"), ("TMR", "W", "D", "0-255"),
            ("CTR", "W", "D", "0-255")]

def hollysys():
    return [("IX", "B", "D.D", "0.0-63.7"), ("QX", "B", "D.D", "0.0-63.7"),
            ("MX", "B", "D.D", "0.0-8191.7"), ("IW", "W", "D", "0-63"), ("QW", "W", "D", "0-63"),
            ("MW", "W", "D", "0-8191")]

def delta(x, m, s, t, c, d):
    return [("X", "B", "O", x), ("Y", "B", "O", x), ("M", "B", "D", m), ("S", "B", "D", s),
            ("T", "BW", "D", t), ("C", "BW", "D", c), ("D", "W", "D", d)]

def omron_cp1h():
    return [("CIO", "B", "D.D", "0.00-6143.15"), ("W", "B", "D.D", "0.00-511.15"),
            ("H", "B", "D.D", "0.00-511.15"), ("A", "B", "D.D", "0.00-959.15"),
            ("T", "BW", "D", "0-4095"), ("C", "BW", "D", "0-4095"), ("D", "W", "D", "0-32767"),
            ("CIOW", "W", "D", "0-6143"), ("WW", "W", "D", "0-511"), ("HW", "W", "D", "0-511"),
            ("AW", "W", "D", "0-959")]

def omron_cpm():
    return [("IR", "B", "D.D", "0.00-255.15"), ("HR", "B", "D.D", "0.00-19.15"),
            ("AR", "B", "D.D", "0.00-15.15"), ("LR", "B", "D.D", "0.00-15.15"),
            ("TC", "BW", "D", "0-127"), ("DM", "W", "D", "0-6655"), ("IRW", "W", "D", "0-255"),
            ("HRW", "W", "D", "0-19"), ("ARW", "W", "D", "0-15"), ("LRW", "W", "D", "0-15")]

def xinjie(x, m, s, t, c, d, fd, hd=None):
    regs = [("X", "B", "O", x), ("Y", "B", "O", x), ("M", "B", "D", m), ("S", "B", "D", s),
            ("T", "B", "D", t), ("C", "B", "D", c), ("D", "W", "D", d), ("TD", "W", "D", t),
            ("CD", "W", "D", c), ("FD", "W", "D", fd)]
    if hd:
        regs.append(("HD", "W", "D", hd))
    return regs

def fuji():
    return [("X", "B", "H", "0-7F"), ("Y", "B", "H", "0-7F"), ("M", "B", "H", "0-7FF"),
            ("L", "B", "H", "0-3FF"), ("K", "B", "H", "0-3F"), ("WX", "W", "D", "0-7"),
            ("WY", "W", "D", "0-7"), ("WM", "W", "D", "0-127"), ("D", "W", "D", "0-4095"),
            ("T", "BW", "D", "0-255"), ("C", "BW", "D", "0-127")]

def haiwell(x, m, t, c, v):
    return [("X", "B", "D", x), ("Y", "B", "D", x), ("M", "B", "D", m), ("T", "B", "D", t),
            ("C", "B", "D", c), ("SM", "B", "D", "0-215"), ("S", "B", "D", "0-999"),
            ("AI", "W", "D", "0-255"), ("AQ", "W", "D", "0-255"), ("V", "W", "D", v),
            ("TV", "W", "D", t), ("CV", "W", "D", c), ("SV", "W", "D", "0-900")]

# KEYENCE relays are a channel and a bit 00-15.
def keyence(r, mr, dm, t):
    return [("R", "B", "D.D", r), ("MR", "B", "D.D", mr), ("LR", "B", "D.D", "0.00-999.15"),
            ("CR", "B", "D.D", "0.00-39.15"), ("T", "BW", "D", t), ("C", "BW", "D", t),
            ("DM", "W", "D", dm), ("EM", "W", "D", "0-65534"), ("TM", "W", "D", "0-511")]

def lg(p, m, k, l, f, d, t="0-255"):
    return [("P", "B", "DH", p), ("M", "B", "DH", m), ("K", "B", "DH", k), ("L", "B", "DH", l),
            ("F", "B", "DH", f), ("T", "BW", "D", t), ("C", "BW", "D", t), ("D", "W", "D", d),
            ("PW", "W", "D", p.split("-")[1][:-1] and "0-" + p.split("-")[1][:-1]),
            ("MW", "W", "D", "0-" + m.split("-")[1][:-1])]

def aibus():
    return [("P", "W", "H", "0-FF")]

def vantrel():
    return [("B", "B", "D", "0-65535"), ("W", "W", "D", "0-65535")]

FX_S = lambda: fx("0-177", "0-1535", "0-999", "0-255", "0-255", "0-7999")
FX_2N = lambda: fx("0-267", "0-3071", "0-999", "0-255", "0-255", "0-7999")
FX_3U = lambda: fx("0-367", "0-7679", "0-4095", "0-511", "0-255", "0-7999", [("R", "W", "D", "0-32767")])

# serial defaults: WorkMode (0 RS232, 1 RS485, 2 RS422), Baud, DataBits, StopBits, Parity (1 none, 2 even, 3 odd), DefaultStation
S_FX = (2, 9600, 7, 1, 2, 0)
S_MB = (1, 9600, 8, 1, 1, 1)
S_232E7 = (0, 9600, 7, 1, 2, 1)
S_232N8 = (0, 9600, 8, 1, 1, 1)
S_485E8 = (1, 9600, 8, 1, 2, 1)
S_PPI = (1, 9600, 8, 1, 2, 2)
S_MPI = (1, 187500, 8, 1, 2, 2)

# maker folder: (Chinese maker name, [(protocol, description, serial defaults, registers)])
CATALOGUE = {
    "Custom": ("自定义", [
        ("Custom_Null", "自定义协议（无寄存器）", S_232N8, []),
        ("Custom_Penetrate", "透传协议", S_232N8, [])]),
    "MODBUS": ("MODBUS", [
        ("Modbus_ASCII", "Modbus ASCII 主站", (1, 9600, 7, 1, 2, 1), modbus()),
        ("Modbus_ASCII_Slaver", "Modbus ASCII 从站", (1, 9600, 7, 1, 2, 1), modbus()),
        ("Modbus_RTU", "Modbus RTU 主站", S_MB, modbus()),
        ("Modbus_RTU_Slaver", "Modbus RTU 从站", S_MB, modbus()),
        ("Modbus_Mova", "Modbus RTU（MOVA 扩展）", S_MB, modbus())]),
    "SIEMENS": ("西门子", [
        ("Siemens_S7_200", "S7-200 PPI", S_PPI, s7_200()),
        ("Siemens_S7_300_MPI", "S7-300 MPI（适配器）", (0, 19200, 8, 1, 3, 2), s7_300())]),
    "PANASONIC": ("松下", [
        ("Panasonic_FP", "FP 系列 MEWTOCOL", (0, 9600, 8, 1, 3, 1), panasonic())]),
    "MITSUBISHI": ("三菱", [
        ("Mitsubishi_Fx", "FX1S/FX1N 编程口", S_FX, FX_S()),
        ("Mitsubishi_Fx2n", "FX2N 编程口", S_FX, FX_2N()),
        ("Mitsubishi_Fx3U", "FX3U 编程口", S_FX, FX_3U()),
        ("Mitsubishi_Fx485BD", "FX 485BD 专用协议", (1, 9600, 7, 1, 2, 0), FX_2N()),
        ("Mitsubishi_Q00J", "Q00J CPU 口", (0, 19200, 8, 1, 3, 0), q_series()),
        ("Mitsubishi_QC24N", "QJ71C24N 计算机链接", (0, 19200, 8, 1, 3, 0), q_series())]),
    "FATEK": ("永宏", [
        ("FATEK_FBs", "FBs 系列", S_232E7, fatek())]),
    "HOLLYSYS": ("和利时", [
        ("HOLLYSYS_LM", "LM 系列", S_232N8, hollysys())]),
    "DELTA": ("台达", [
        ("DELTA_DVP", "DVP 系列（SS/SA/SX/EH）", S_232E7, delta("0-377", "0-4095", "0-1023", "0-255", "0-255", "0-9999")),
        ("DELTA_ES", "DVP-ES 系列", S_232E7, delta("0-377", "0-1279", "0-127", "0-127", "0-255", "0-599"))]),
    "OMRON": ("欧姆龙", [
        ("OMRON_CP1H", "CP1H/CJ/CS Host Link", S_232E7, omron_cp1h()),
        ("OMRON_CPM", "CPM1A/CPM2A Host Link", S_232E7, omron_cpm())]),
    "VIGOR": ("丰炜", [
        ("Vigor_M", "M 系列", S_FX, fx("0-377", "0-5119", "0-999", "0-255", "0-255", "0-8191")),
        ("Vigor_VB", "VB 系列", S_FX, fx("0-177", "0-3071", "0-999", "0-255", "0-255", "0-4095")),
        ("Vigor_VH", "VH 系列", S_FX, fx("0-377", "0-5119", "0-999", "0-255", "0-255", "0-9999")),
        ("Vigor_VS", "VS 系列", S_FX, fx("0-377", "0-7679", "0-999", "0-511", "0-255", "0-9999"))]),
    "XINJIE": ("信捷", [
        ("Xinjie_XC", "XC 系列", (0, 19200, 8, 1, 2, 1), xinjie("0-1037", "0-8767", "0-1023", "0-639", "0-639", "0-8511", "0-5119")),
        ("Xinjie_XCM", "XCM 系列", (0, 19200, 8, 1, 2, 1), xinjie("0-1037", "0-8767", "0-1023", "0-639", "0-639", "0-8511", "0-5119")),
        ("Xinjie_XD", "XD 系列", (0, 19200, 8, 1, 2, 1), xinjie("0-1777", "0-74999", "0-7999", "0-4095", "0-4095", "0-69999", "0-8191", "0-24999"))]),
    "FUJI": ("富士", [
        ("FUJI_NB", "NB/NJ 系列", S_232E7, fuji())]),
    "Haiwell": ("海为", [
        ("Haiwell_N", "N 系列", S_MB, haiwell("0-1023", "0-15359", "0-1023", "0-255", "0-14847")),
        ("Haiwell_S", "S 系列", S_MB, haiwell("0-127", "0-1535", "0-255", "0-255", "0-2047"))]),
    "KEYENCE": ("基恩士", [
        ("KV", "KV 系列（KV-10/16/24/40）", (0, 9600, 8, 1, 2, 0), keyence("0.00-599.15", "0.00-99.15", "0-9999", "0-63")),
        ("KV1000", "KV-1000", (0, 115200, 8, 1, 2, 0), keyence("0.00-599.15", "0.00-999.15", "0-65534", "0-3999")),
        ("KV3000", "KV-3000/5000", (0, 115200, 8, 1, 2, 0), keyence("0.00-999.15", "0.00-999.15", "0-65534", "0-3999"))]),
    "LG": ("LG", [
        ("LG_K10S", "MASTER-K10S", S_232N8, lg("0-3F", "0-15F", "0-7F", "0-15F", "0-15F", "0-63", "0-63")),
        ("LG_K10S1", "MASTER-K10S1", S_232N8, lg("0-3F", "0-15F", "0-7F", "0-15F", "0-15F", "0-63", "0-63")),
        ("LG_K120S", "MASTER-K120S", S_232N8, lg("0-63F", "0-191F", "0-31F", "0-63F", "0-63F", "0-4999")),
        ("LG_K200S", "MASTER-K200S", S_232N8, lg("0-31F", "0-191F", "0-31F", "0-63F", "0-63F", "0-4499")),
        ("LG_K300S", "MASTER-K300S", S_232N8, lg("0-31F", "0-191F", "0-31F", "0-63F", "0-63F", "0-4999")),
        ("LG_K30S", "MASTER-K30S", S_232N8, lg("0-15F", "0-31F", "0-15F", "0-15F", "0-15F", "0-255", "0-127")),
        ("LG_K60S", "MASTER-K60S", S_232N8, lg("0-15F", "0-31F", "0-15F", "0-15F", "0-15F", "0-255", "0-127")),
        ("LG_K80S", "MASTER-K80S", S_232N8, lg("0-15F", "0-31F", "0-15F", "0-15F", "0-15F", "0-255", "0-127")),
        ("LG_XGB_CNET", "XGB Cnet", S_232N8, lg("0-127F", "0-255F", "0-2047F", "0-1023F", "0-255F", "0-10239", "0-1023"))]),
    "EMERSON": ("艾默生", [
        ("Emerson_EC10", "EC10 系列", S_FX, fx("0-77", "0-2047", "0-991", "0-255", "0-255", "0-7999")),
        ("Emerson_EC20", "EC20 系列", S_FX, fx("0-377", "0-2047", "0-991", "0-255", "0-255", "0-7999"))]),
    "YUANDA": ("远大", [
        ("Yuanda_X", "X 系列", S_FX, FX_2N())]),
    "Graphic": ("Graphic", [
        ("Graphic_VS", "VS 系列", S_MB, modbus())]),
    "LETRUN": ("乐创", [
        ("LETRUN_LC", "LC 系列", S_FX, FX_2N()),
        ("LETRUN_LCH", "LCH 系列", S_FX, FX_3U()),
        ("LETRUN_LC485BD", "LC 485BD", (1, 9600, 7, 1, 2, 0), FX_2N())]),
    "POWTRAN": ("普传", [
        ("POWTRAN_ASCII", "变频器 Modbus ASCII", (1, 9600, 7, 1, 2, 1), [("4x", "W", "H", "0-FFFF")])]),
    "KEWEI": ("科威", [("KEWEI", "科威 PLC", S_FX, FX_2N())]),
    "QUANQIAO": ("全桥", [("QUANQIAO", "全桥 PLC", S_FX, FX_2N())]),
    "HUIXIANG": ("汇想", [("HUIXIANG", "汇想 PLC", S_FX, FX_2N())]),
    "XIKONG": ("矽控", [("XIKONG", "矽控 PLC", S_FX, FX_3U())]),
    "YITIAN": ("亿天", [("YITIAN", "亿天 PLC", S_MB, modbus())]),
    "youli": ("优利", [("youli", "优利 PLC", S_FX, FX_2N())]),
    "AIBUS": ("厦门宇电", [("AIBUS", "AI 仪表 AIBUS", (1, 9600, 8, 2, 1, 1), aibus())]),
    "Vantrel": ("沃岚", [("Vantrel_VTL", "沃岚面板互联", S_MB, vantrel())]),
}

# Display names of the protocols, read into the studio's protocol-name map. A driver named as
# its maker stays out: the wizard shows a maker by its key only while the map leaves it alone.
def display_names():
    makers = {m.lower() for m in CATALOGUE}
    for maker, (_, drivers) in CATALOGUE.items():
        for proto, desc, _, _ in drivers:
            if proto.lower() not in makers:
                yield proto, desc

def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)

def main():
    root = os.path.join("data", "files", "Link", "serial")
    names = list(display_names())
    write(os.path.join(root, "serial_driver.ini"),
          "%d\n" % len(names) + "".join("%s %s\n" % (k, v.replace(" ", "")) for k, v in names))
    for maker, (cname, drivers) in CATALOGUE.items():
        folder = os.path.join(root, maker)
        write(os.path.join(folder, "serial_driver.ini"),
              "[Manufacturer]\nName=%s\nDrivers=%s\n" % (cname, ",".join(d[0] for d in drivers)))
        for proto, desc, ser, regs in drivers:
            mode, baud, bits, stop, parity, station = ser
            for r in regs:
                assert r[1] in ("B", "W", "BW") and r[2] in ("D", "O", "H", "D.D", "D.W", "DH"), r
                # a D.D register's last bit is that of a byte or a word
                assert r[2] != "D.D" or r[3].split("-")[1].split(".")[1] in ("7", "15"), r
            lines = ["[Driver]", "DriverName=" + proto, "Description=" + desc,
                     "WorkMode=%d" % mode, "Baud=%d" % baud, "DataBits=%d" % bits,
                     "StopBits=%d" % stop, "Parity=%d" % parity, "DefaultStation=%d" % station,
                     "DefaultTimeout=1000", "DefaultMaxRwLen=32", "DefaultRetryTimes=3",
                     "DefaultIntervalTime=10", "DefaultCollectRate=1", "LinkKinds=1", "",
                     "[Registers]",
                     "ALL_ADDR_REG=" + ",".join(r[0] for r in regs),
                     "BIT_ADDR_REG=" + ",".join(r[0] for r in regs if "B" in r[1]),
                     "WORT_ADDR_REG=" + ",".join(r[0] for r in regs if "W" in r[1]),
                     "ALL_ADDR_RADIX=" + ",".join(r[2] for r in regs),
                     "ADDR_RANGE=" + ",".join(r[3] for r in regs), ""]
            write(os.path.join(folder, proto + ".ini"), "\n".join(lines))

if __name__ == "__main__":
    main()
