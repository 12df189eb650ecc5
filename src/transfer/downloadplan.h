#pragma once
#include "transfer/downloadproject.h"
#include "core/langpick.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <functional>

// How the data of a part travels; each line frames it its own way.
enum class Payload
{
    File,       // a compiled file, a segment of one or a driver, as it is
    Archive,    // the project archive behind its length
    Macros,     // the compiled-macro image
    Picture,    // a raw screen picture or a chunk of the font, padding included
};

// One road to a panel, as the download plan drives it: the line's own block, data and
// end-of-segment exchanges (its acknowledgements, its pieces and pauses, its baud rate).
class DownloadLine
{
public:
    enum Kind { Usb = 0, Serial = 1 };

    virtual ~DownloadLine() = default;
    virtual Kind lineKind() const = 0;
    virtual const DownloadProject &project() const = 0;
    virtual bool stopRequested() const = 0;
    virtual void say(const QString &text) = 0;

    // A part's block and its acknowledgement; false ends the part.
    virtual bool openPart(const QByteArray &block) = 0;
    // The part's data; empty data sends nothing. False ends the part.
    virtual bool sendData(const QByteArray &data, Payload payload, const QString &file) = 0;
    // The end of segment and its acknowledgement.
    virtual bool closePart() = 0;
};

// The parts of a download, from the system parameters to the font, in the order the panel takes
// them: the file, command and texts of each, the limits it is held against and what a file
// that is not there means. Both lines run it; what a line does its own way it does in its part.
class DownloadPlan
{
    Q_DECLARE_TR_FUNCTIONS(DownloadPlan)
public:
    explicit DownloadPlan(DownloadLine &line) : line(line), pick("DownloadPlan", &line.project().englishUi) {}

    // Every part in order; progress is told after the parts that move it. False at the first
    // part that fails or at a stop request between parts or during the last.
    bool sendParts(const std::function<void(int)> &progress);

    // Single parts, for the lines' callers.
    bool controlPara();
    bool sheetPixel();
    bool controlPixel();
    bool plcDrivers();
    bool font();
    bool macros();

    // The PLC driver files of the project's links, in link order, as the line sends them.
    static QStringList driverFiles(const DownloadProject &project, DownloadLine::Kind kind);

    // One block: zeroed, tag, command, then the parameters from byte 18 on.
    static QByteArray block(quint8 command, const QByteArray &params = QByteArray());
    // The model query: whether the project guards its upload (its own upload password, or the
    // highest-authority one when an upload needs it), and its upload password.
    static QByteArray modelCheckBlock(const DownloadProject &project);
    // The sum of the bytes as unsigned values, modulo 2^32 (the firmware's check).
    static int byteSum(int length, const char *data);

private:
    // What a part's file that is not there means: the part fails (naming the file, with or
    // without asking for a compile), goes without data, or is left out.
    enum class Absent { Fails, FailsNamed, Empty, Skipped };
    struct Step;
    static const Step kSteps[];

    bool plainPart(const Step &step);
    bool optionalPart(const Step &step);
    bool controlParaPart(const Step &step);
    bool logoPart(const Step &step);
    bool macroPart(const Step &step);
    bool archivePart(const Step &step);
    bool controlPixelPart(const Step &step);
    bool sheetPixelPart(const Step &step);
    bool driverPart(const Step &step);
    bool fontPart(const Step &step);
    bool runStep(bool (DownloadPlan::*send)(const Step &));

    // The file of a part into data. False when the part fails for it (said so): a file that
    // does not read, or one that is not there where that fails the part; present false when the
    // file is not there and the line sends the part without it or skips it.
    bool load(const QString &file, Absent absent, QByteArray *data, bool *present = nullptr);
    bool part(const QByteArray &block, const QByteArray &data, Payload payload, const QString &file);
    // New platform: the data in numbered 524,288-byte segments.
    bool sendSegmented(quint8 command, const QByteArray &data, int lengthInBlock);
    // New platform pictures and the font: numbered chunks, their length in the block when asked.
    bool sendChunked(quint8 command, const QByteArray &data, int chunkSize, bool withLength, Payload payload,
                     const QString &file, int padding = 0);
    bool perScreenControlPixel(const Step &step);
    bool perScreenSheetPixel(const Step &step, const QByteArray &pictures);

    void say(const char *chinese, const char *english) { line.say(pick(chinese, english)); }
    bool serial() const { return line.lineKind() == DownloadLine::Serial; }
    const DownloadProject &proj() const { return line.project(); }

    DownloadLine &line;
    // Texts in the language of the line's project.
    const LangPick pick;
};
