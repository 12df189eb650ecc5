#pragma once
// A program folder with the serial driver catalogue and, unless asked otherwise, the address
// library, plus builders of links and devices from the catalogue.
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/plclink.h"
#include "plc/serialcatalogue.h"
#include "common/testenv.h"

#include <QDir>
#include <QFile>

struct AddrFixture
{
    TestEnv env;
    bool ready = false;

    explicit AddrFixture(bool withLibrary = true)
    {
        ready = env.copyFromProgramDir(QStringLiteral("Link/serial"))
            && (!withLibrary || env.copyFromProgramDir(QStringLiteral("libCommon.so")));
    }

    static PlcProtocol device(const QString &name, const QString &maker, const QString &protocol,
                              int station = 1)
    {
        PlcProtocol p;
        p.sDeviceName = name;
        p.sMaker = maker;
        p.sProtocol = protocol;
        p.nStation = station;
        p.nMaxLength = 32;
        p.driver = loadSerialDriverFile(
            maker, AppPaths::inProgramFolder(QStringLiteral("Link/serial/%1/%2.ini").arg(maker, protocol)));
        return p;
    }

    static PlcLink link(int number, const QVector<PlcProtocol> &devices)
    {
        PlcLink l;
        l.nLinkNo = number;
        l.sLinkName = QStringLiteral("link%1").arg(number);
        l.nPort = number;
        l.protocols = devices;
        return l;
    }

    // Two links: PLC1 (Mitsubishi FX2N, station 3) and S7 (S7-200) on the first, and on the
    // second Q (Mitsubishi Q), OM (Omron CP1H), FP (Panasonic) and PLC2 (FX2N, station 4).
    static QVector<PlcLink> standardLinks()
    {
        return {link(0, {device("PLC1", "MITSUBISHI", "Mitsubishi_Fx2n", 3),
                         device("S7", "SIEMENS", "Siemens_S7_200", 2)}),
                link(1, {device("Q", "MITSUBISHI", "Mitsubishi_Q00J", 0),
                         device("OM", "OMRON", "OMRON_CP1H", 0),
                         device("FP", "PANASONIC", "Panasonic_FP", 1),
                         device("PLC2", "MITSUBISHI", "Mitsubishi_Fx2n", 4)})};
    }
};
