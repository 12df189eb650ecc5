#pragma once
// The user's project (common/userproject.h) built into the compile fixture's project, compiled
// by the studio's compile command into compile/ of the test's own program folder, and read
// back there: the record of each placed control, and the compiled addresses in it.
#include "common/userproject.h"
#include "compiler/compilefixture.h"

#include "format/compiledaddr.h"
#include "format/controlpara.h"
#include "format/sheetpara.h"

struct UserProjectFixture
{
    CompileFixture studio;
    UserProject::Built built;

    explicit UserProjectFixture(const UserProject::Shape &shape = {})
        : built(UserProject::build(studio.project, studio.env, shape))
    {
    }

    Project &project() { return studio.project; }

    // Compiles; false with the compile's rows in why when it did not succeed, or with what the
    // build could not make.
    bool compile(QString *why = nullptr)
    {
        if (!built.refused.isEmpty()) {
            if (why)
                *why = QStringLiteral("not built: ") + built.refused.join(QStringLiteral(", "));
            return false;
        }
        if (studio.compile() && studio.succeeded())
            return true;
        if (why)
            *why = studio.rows().join(QLatin1Char('\n'));
        return false;
    }

    // The records of a scene in ControlPara.dat: they follow the counts of the scenes before it.
    QVector<QByteArray> records(int scene) const
    {
        const QByteArray sheets = studio.read(QStringLiteral("SheetPara.dat"));
        const QByteArray controls = studio.read(QStringLiteral("ControlPara.dat"));
        int first = 0;
        for (int s = 0; s < scene; ++s)
            first += quint8(sheets.at(s * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT));
        QVector<QByteArray> out;
        const int count = quint8(sheets.at(scene * SHEET_RECORD_SIZE + SHEET_RECORD_COUNT));
        for (int i = 0; i < count; ++i)
            out << controls.mid((first + i) * CONTROL_RECORD_SIZE, CONTROL_RECORD_SIZE);
        return out;
    }

    // The record of a placed control: its scene's record of its kind at its place; empty when
    // none is, or more than one.
    QByteArray record(const UserProject::Placed &placed) const
    {
        const QRect box = placed.item->sceneBoundingRect().toAlignedRect();
        QByteArray found;
        int matches = 0;
        for (const QByteArray &r : records(placed.scene)) {
            const auto i16 = [&r](int at) { return int(qint16(qFromLittleEndian<quint16>(r.constData() + at))); };
            if (quint8(r.at(CTL_KIND)) == placed.kind && qAbs(i16(CTL_X) - box.x()) <= 1 && qAbs(i16(CTL_Y) - box.y()) <= 1) {
                found = r;
                ++matches;
            }
        }
        return matches == 1 ? found : QByteArray();
    }

    // A compiled address as the record holds it.
    struct Address
    {
        int connection = -1, device = -1, station = -1;
        quint32 number = 0;
    };
    static Address address(const QByteArray &record, int offset)
    {
        if (offset < 0 || record.size() < offset + CADDR_SIZE)
            return {};
        return {quint8(record.at(offset + CADDR_CONNECTION)), quint8(record.at(offset + CADDR_DEVICE)),
                quint8(record.at(offset + CADDR_STATION)),
                qFromLittleEndian<quint32>(record.constData() + offset + CADDR_NUMBER)};
    }
};
