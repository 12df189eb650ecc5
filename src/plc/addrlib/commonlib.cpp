// PLC address rules for the studio: register names, number bases and ranges per PLC maker and
// protocol, read from the serial driver catalogue (Link/serial/ beside this library).
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#define ADDRLIB_EXPORT extern "C" __attribute__((visibility("default")))

// Records exchanged with the studio; their layout is binding on both sides.
struct AddrLibParam
{
    const char *sMaker;     // maker key (the maker's folder under Link/serial)
    const char *sProtocol;  // protocol (the driver file's base name)
    const char *sAddr;      // address text after the device name, for checkStrAddr
};

struct AddrLibAddress
{
    int32_t nReserved;
    int32_t nLength;
    int32_t nStation;
    char sRegName[32];
    char sAddrValue[32];
    int32_t nLast;
};
static_assert(sizeof(AddrLibAddress) == 80, "AddrLibAddress is 80 bytes");

struct AddrLibUse
{
    int16_t nDevice;
    int16_t nRegIndex;
    int32_t nLength;
    int32_t nStation;
    int32_t nAddress;
    int32_t nDataCode;
};
static_assert(sizeof(AddrLibUse) == 20, "AddrLibUse is 20 bytes");

// A growable list; the library grows it with realloc, the caller releases it with free.
struct AddrLibList
{
    void *pItems;
    int32_t nCount;
    int32_t nCapacity;
};

namespace {

enum Code { kOk = 1, kRange = 5, kKind = 6, kEmpty = 8, kNoDriver = 9, kFormat = 10 };

enum class Radix { Dec, Oct, Hex, WordBit, DecHexBit, BlockWord };

struct Reg
{
    std::string name;
    bool bit = false;
    bool word = false;
    Radix radix = Radix::Dec;
    int64_t lo = 0;
    int64_t hi = std::numeric_limits<int32_t>::max();
    int64_t bitsPerWord = 16;   // WordBit: the bit part runs 0 .. bitsPerWord-1
    int bitDigits = 2;          // WordBit: digits of the bit part when written
    int64_t offsetLast = 65535; // BlockWord: the last offset within a block
};

// BlockWord numbers a block's offsets in a fixed stride, so that a block's linear numbers
// never depend on the range's last offset.
constexpr int64_t kBlockStride = 65536;

struct Driver
{
    std::vector<Reg> regs;
};

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> splitList(const std::string &s)
{
    std::vector<std::string> out;
    if (trim(s).empty())
        return out;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = s.find(',', start);
        out.push_back(trim(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

std::filesystem::path programFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&programFolder), &info) && info.dli_fname)
        return std::filesystem::path(info.dli_fname).parent_path();
    return std::filesystem::current_path();
}

// Finds an entry of a folder by name ignoring case.
bool findEntry(const std::filesystem::path &folder, const std::string &name, std::filesystem::path *found)
{
    std::error_code ec;
    const std::string want = lower(name);
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec)) {
        if (lower(entry.path().filename().string()) == want) {
            *found = entry.path();
            return true;
        }
    }
    return false;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// Reads a plain number in a base; false on a bad digit, an empty text or a value beyond int32.
bool parsePlain(const std::string &s, int base, int64_t *value)
{
    if (s.empty())
        return false;
    int64_t v = 0;
    for (char c : s) {
        const int d = digitValue(c);
        if (d >= base)
            return false;
        v = v * base + d;
        if (v > std::numeric_limits<int32_t>::max())
            return false;
    }
    *value = v;
    return true;
}

enum class Parse { Ok, Format, TooLarge };

// Reads a number text in the register's notation into one linear value.
Parse parseNumber(const Reg &r, const std::string &s, int64_t *value)
{
    const int base = r.radix == Radix::Oct ? 8 : r.radix == Radix::Hex ? 16 : 10;
    auto plain = [&](const std::string &t, int b, int64_t *v) {
        if (t.empty())
            return Parse::Format;
        for (char c : t)
            if (digitValue(c) >= b)
                return Parse::Format;
        return parsePlain(t, b, v) ? Parse::Ok : Parse::TooLarge;
    };
    switch (r.radix) {
    case Radix::Dec:
    case Radix::Oct:
    case Radix::Hex:
        return plain(s, base, value);
    case Radix::WordBit: {
        const auto dot = s.find('.');
        if (dot == std::string::npos)
            return Parse::Format;
        int64_t w = 0, b = 0;
        Parse p = plain(s.substr(0, dot), 10, &w);
        if (p != Parse::Ok)
            return p;
        p = plain(s.substr(dot + 1), 10, &b);
        if (p != Parse::Ok)
            return p;
        if (b >= r.bitsPerWord)
            return Parse::Format;
        const int64_t v = w * r.bitsPerWord + b;
        if (v > std::numeric_limits<int32_t>::max())
            return Parse::TooLarge;
        *value = v;
        return Parse::Ok;
    }
    case Radix::BlockWord: {
        const auto dot = s.find('.');
        if (dot == std::string::npos)
            return Parse::Format;
        int64_t block = 0, offset = 0;
        Parse p = plain(s.substr(0, dot), 10, &block);
        if (p != Parse::Ok)
            return p;
        p = plain(s.substr(dot + 1), 10, &offset);
        if (p != Parse::Ok)
            return p;
        if (offset > r.offsetLast)
            return Parse::TooLarge;
        const int64_t v = block * kBlockStride + offset;
        if (v > std::numeric_limits<int32_t>::max())
            return Parse::TooLarge;
        *value = v;
        return Parse::Ok;
    }
    case Radix::DecHexBit: {
        if (s.empty() || digitValue(s.back()) >= 16)
            return Parse::Format;
        int64_t w = 0;
        const std::string head = s.substr(0, s.size() - 1);
        if (!head.empty()) {
            const Parse p = plain(head, 10, &w);
            if (p != Parse::Ok)
                return p;
        }
        const int64_t v = w * 16 + digitValue(s.back());
        if (v > std::numeric_limits<int32_t>::max())
            return Parse::TooLarge;
        *value = v;
        return Parse::Ok;
    }
    }
    return Parse::Format;
}

std::string formatNumber(const Reg &r, int64_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    auto plain = [](int64_t x, int base) {
        if (x == 0)
            return std::string("0");
        std::string out;
        for (; x > 0; x /= base)
            out.insert(out.begin(), digits[x % base]);
        return out;
    };
    switch (r.radix) {
    case Radix::Dec: return plain(v, 10);
    case Radix::Oct: return plain(v, 8);
    case Radix::Hex: return plain(v, 16);
    case Radix::WordBit: {
        std::string bit = plain(v % r.bitsPerWord, 10);
        while (static_cast<int>(bit.size()) < r.bitDigits)
            bit.insert(bit.begin(), '0');
        return plain(v / r.bitsPerWord, 10) + "." + bit;
    }
    case Radix::BlockWord:
        return plain(v / kBlockStride, 10) + "." + plain(v % kBlockStride, 10);
    case Radix::DecHexBit: {
        const std::string bit(1, digits[v % 16]);
        return v / 16 ? plain(v / 16, 10) + bit : bit;
    }
    }
    return plain(v, 10);
}

Radix radixOf(const std::string &code)
{
    if (code == "O")
        return Radix::Oct;
    if (code == "H")
        return Radix::Hex;
    if (code == "D.D")
        return Radix::WordBit;
    if (code == "DH")
        return Radix::DecHexBit;
    if (code == "D.W")
        return Radix::BlockWord;
    return Radix::Dec;
}

// A range text is "low-high" in the register's own notation.
void applyRange(Reg &r, const std::string &range)
{
    const auto dash = range.find('-');
    if (dash == std::string::npos)
        return;
    const std::string lo = trim(range.substr(0, dash));
    const std::string hi = trim(range.substr(dash + 1));
    if (r.radix == Radix::WordBit) {
        const auto dot = hi.find('.');
        if (dot == std::string::npos)
            return;
        int64_t bitHi = 0;
        if (!parsePlain(hi.substr(dot + 1), 10, &bitHi))
            return;
        r.bitsPerWord = bitHi + 1;
        r.bitDigits = static_cast<int>(hi.size() - dot - 1);
    } else if (r.radix == Radix::BlockWord) {
        const auto dot = hi.find('.');
        int64_t offsetHi = 0;
        if (dot == std::string::npos || !parsePlain(hi.substr(dot + 1), 10, &offsetHi) || offsetHi >= kBlockStride)
            return;
        r.offsetLast = offsetHi;
    }
    int64_t l = 0, h = 0;
    if (parseNumber(r, lo, &l) == Parse::Ok && parseNumber(r, hi, &h) == Parse::Ok && l <= h) {
        r.lo = l;
        r.hi = h;
    }
}

bool readDriver(const std::filesystem::path &file, Driver *driver)
{
    std::ifstream in(file);
    if (!in)
        return false;
    std::string line, section;
    std::vector<std::string> all, bits, words, radix, ranges;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        if (section != "Registers" || eq == std::string::npos)
            continue;
        const std::string key = trim(line.substr(0, eq));
        const std::vector<std::string> values = splitList(line.substr(eq + 1));
        if (key == "ALL_ADDR_REG") all = values;
        else if (key == "BIT_ADDR_REG") bits = values;
        else if (key == "WORT_ADDR_REG") words = values;
        else if (key == "ALL_ADDR_RADIX") radix = values;
        else if (key == "ADDR_RANGE") ranges = values;
    }
    driver->regs.clear();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Reg r;
        r.name = all[i];
        r.bit = std::find(bits.begin(), bits.end(), r.name) != bits.end();
        r.word = std::find(words.begin(), words.end(), r.name) != words.end();
        r.radix = radixOf(i < radix.size() ? radix[i] : std::string());
        if (i < ranges.size())
            applyRange(r, ranges[i]);
        driver->regs.push_back(r);
    }
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Drivers as read, by maker and protocol as asked: a compile asks for the addresses of a link
// thousands of times, and each answer scanned two folders and read the file again. A driver is
// read anew once its file is changed, replaced or gone.
struct KeptDriver
{
    std::filesystem::path file;
    struct stat seen;
    std::shared_ptr<const Driver> driver;
};

std::mutex keptDriversMutex;
std::map<std::string, KeptDriver> keptDrivers;

std::shared_ptr<const Driver> loadDriver(const AddrLibParam &param)
{
    if (!param.sMaker || !param.sProtocol || !*param.sMaker || !*param.sProtocol)
        return nullptr;
    std::string key = param.sMaker;
    key += '\0';
    key += param.sProtocol;
    const std::lock_guard<std::mutex> lock(keptDriversMutex);
    const auto found = keptDrivers.find(key);
    if (found != keptDrivers.end()) {
        struct stat now {};
        if (::stat(found->second.file.c_str(), &now) == 0 && sameFile(now, found->second.seen))
            return found->second.driver;
        keptDrivers.erase(found);
    }
    const std::filesystem::path serial = programFolder() / "Link" / "serial";
    KeptDriver kept;
    std::filesystem::path makerDir;
    // The file's identity is taken before it is read: a change while it is read shows next time.
    if (!findEntry(serial, param.sMaker, &makerDir)
        || !findEntry(makerDir, std::string(param.sProtocol) + ".ini", &kept.file)
        || ::stat(kept.file.c_str(), &kept.seen) != 0)
        return nullptr;
    auto driver = std::make_shared<Driver>();
    if (!readDriver(kept.file, driver.get()))
        return nullptr;
    kept.driver = driver;
    keptDrivers.emplace(std::move(key), std::move(kept));
    return driver;
}

int regIndex(const Driver &d, const char *name32)
{
    const std::string name(name32, strnlen(name32, 32));
    for (std::size_t i = 0; i < d.regs.size(); ++i)
        if (d.regs[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool allowedForKind(const Reg &r, int kind)
{
    if (kind == 1)
        return r.bit;
    if (kind == 2)
        return r.word;
    return true;
}

// Checks one number text of a register: format, size and range.
int checkNumber(const Reg &r, const std::string &number, int64_t *value)
{
    if (number.empty())
        return kEmpty;
    if (number.size() > 31)
        return kFormat;
    switch (parseNumber(r, number, value)) {
    case Parse::Format: return kFormat;
    case Parse::TooLarge: return kRange;
    case Parse::Ok: break;
    }
    return *value < r.lo || *value > r.hi ? kRange : kOk;
}

void setText32(char *field, const std::string &text)
{
    std::memset(field, 0, 32);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), 31));
}

bool append(AddrLibList *list, const void *item, std::size_t size)
{
    if (!list)
        return false;
    if (list->nCount >= list->nCapacity) {
        const int32_t cap = list->nCapacity > 0 ? list->nCapacity * 2 : 16;
        void *grown = std::realloc(list->pItems, static_cast<std::size_t>(cap) * size);
        if (!grown)
            return false;
        list->pItems = grown;
        list->nCapacity = cap;
    }
    std::memcpy(static_cast<char *>(list->pItems) + static_cast<std::size_t>(list->nCount) * size, item, size);
    ++list->nCount;
    return true;
}

void putLe32(unsigned char *p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(u >> (8 * i));
}

} // namespace

// Splits a typed address text ("D100") into register and number and checks it for the kind
// (1 bit, 2 word, else any register).
ADDRLIB_EXPORT int checkStrAddr(AddrLibParam param, int kind, AddrLibAddress *out)
{
    const std::shared_ptr<const Driver> driver = loadDriver(param);
    if (!driver)
        return kNoDriver;
    const Driver &d = *driver;
    const std::string text = param.sAddr ? param.sAddr : "";
    if (text.empty())
        return kEmpty;
    const std::string ltext = lower(text);
    // The longest register name that the text starts with and whose rest reads as a number.
    int best = -1;
    int64_t value = 0;
    for (std::size_t i = 0; i < d.regs.size(); ++i) {
        const Reg &r = d.regs[i];
        if (r.name.empty() || ltext.compare(0, r.name.size(), lower(r.name)) != 0)
            continue;
        int64_t v = 0;
        if (parseNumber(r, text.substr(r.name.size()), &v) != Parse::Format
            && (best < 0 || r.name.size() > d.regs[best].name.size()))
            best = static_cast<int>(i);
    }
    if (best < 0)
        return kFormat;
    const Reg &r = d.regs[best];
    if (!allowedForKind(r, kind))
        return kKind;
    const std::string number = text.substr(r.name.size());
    if (number.empty())
        return kFormat;
    const int code = checkNumber(r, number, &value);
    if (code != kOk)
        return code;
    if (out) {
        setText32(out->sRegName, r.name);
        setText32(out->sAddrValue, number);
    }
    return kOk;
}

// Checks a register and number given apart (the address input dialog's entry).
ADDRLIB_EXPORT int checkAddrCorrect(AddrLibParam param, AddrLibAddress address, int kind)
{
    const std::shared_ptr<const Driver> driver = loadDriver(param);
    if (!driver)
        return kNoDriver;
    const Driver &d = *driver;
    const int i = regIndex(d, address.sRegName);
    if (i < 0)
        return kFormat;
    if (!allowedForKind(d.regs[i], kind))
        return kKind;
    int64_t value = 0;
    return checkNumber(d.regs[i], std::string(address.sAddrValue, strnlen(address.sAddrValue, 32)), &value);
}

// The one-byte code by which the panel names a register: its 1-based place in the table.
ADDRLIB_EXPORT bool getConVertNameFromReg(AddrLibParam param, AddrLibAddress address, unsigned char *code)
{
    const std::shared_ptr<const Driver> driver = code ? loadDriver(param) : nullptr;
    if (!driver)
        return false;
    const Driver &d = *driver;
    const int i = regIndex(d, address.sRegName);
    if (i < 0 || i > 254)
        return false;
    *code = static_cast<unsigned char>(i + 1);
    return true;
}

// The address number as the panel uses it, in a 20-byte use record (bytes 12-15).
ADDRLIB_EXPORT bool addrStringToInt(AddrLibParam param, AddrLibAddress address, unsigned char *result)
{
    const std::shared_ptr<const Driver> driver = result ? loadDriver(param) : nullptr;
    if (!driver)
        return false;
    const Driver &d = *driver;
    const int i = regIndex(d, address.sRegName);
    if (i < 0)
        return false;
    int64_t value = 0;
    const std::string number(address.sAddrValue, strnlen(address.sAddrValue, 32));
    // A number the register does not hold fails like a malformed one.
    if (checkNumber(d.regs[i], number, &value) != kOk)
        return false;
    std::memset(result, 0, 20);
    result[2] = static_cast<unsigned char>(i & 0xff);
    result[3] = static_cast<unsigned char>((i >> 8) & 0xff);
    putLe32(result + 4, address.nLength);
    putLe32(result + 8, address.nStation);
    putLe32(result + 12, static_cast<int32_t>(value));
    return true;
}

// Appends the addresses that follow the source by step, count times, in the register's own
// notation; stops at the end of the register's range.
ADDRLIB_EXPORT int addrsMutilCopy(AddrLibParam param, AddrLibAddress source, AddrLibList *out, int step, int count)
{
    const std::shared_ptr<const Driver> driver = out ? loadDriver(param) : nullptr;
    if (!driver)
        return 0;
    const Driver &d = *driver;
    const int i = regIndex(d, source.sRegName);
    if (i < 0)
        return 0;
    const Reg &r = d.regs[i];
    int64_t start = 0;
    if (parseNumber(r, std::string(source.sAddrValue, strnlen(source.sAddrValue, 32)), &start) != Parse::Ok)
        return 0;
    int appended = 0;
    for (int k = 1; k <= count; ++k) {
        const int64_t v = start + static_cast<int64_t>(k) * step;
        if (v < r.lo || v > r.hi)
            break;
        // A block's offsets end within the block: the next block is not its continuation.
        if (r.radix == Radix::BlockWord && v % kBlockStride > r.offsetLast)
            break;
        AddrLibAddress next = source;
        setText32(next.sAddrValue, formatNumber(r, v));
        if (!append(out, &next, sizeof next))
            break;
        ++appended;
    }
    return appended;
}

// Merges the polled uses of one device into read blocks of at most maxLength units, per
// station and register.
ADDRLIB_EXPORT bool sortOutAddrList(AddrLibParam, AddrLibList uses, AddrLibList *out, int maxLength, int)
{
    if (!out || uses.nCount < 0 || (uses.nCount > 0 && !uses.pItems))
        return false;
    const int64_t limit = maxLength > 0 ? maxLength : 1;
    std::vector<AddrLibUse> items(static_cast<const AddrLibUse *>(uses.pItems),
                                  static_cast<const AddrLibUse *>(uses.pItems) + uses.nCount);
    std::stable_sort(items.begin(), items.end(), [](const AddrLibUse &a, const AddrLibUse &b) {
        if (a.nStation != b.nStation)
            return a.nStation < b.nStation;
        if (a.nRegIndex != b.nRegIndex)
            return a.nRegIndex < b.nRegIndex;
        return a.nAddress < b.nAddress;
    });
    bool open = false;
    AddrLibUse block{};
    int64_t end = 0;   // last unit of the open block
    for (const AddrLibUse &u : items) {
        if (u.nRegIndex < 0)
            continue;
        const int64_t len = u.nLength > 0 ? u.nLength : 1;
        const int64_t last = static_cast<int64_t>(u.nAddress) + len - 1;
        if (open && u.nStation == block.nStation && u.nRegIndex == block.nRegIndex
            && std::max(end, last) - block.nAddress + 1 <= limit) {
            end = std::max(end, last);
            continue;
        }
        if (open) {
            block.nLength = static_cast<int32_t>(end - block.nAddress + 1);
            if (!append(out, &block, sizeof block))
                return false;
        }
        block = u;
        end = last;
        open = true;
    }
    if (open) {
        block.nLength = static_cast<int32_t>(end - block.nAddress + 1);
        if (!append(out, &block, sizeof block))
            return false;
    }
    return true;
}
