#pragma once
#include "core/lebuffer.h"
#include "core/msgtype.h"
#include "core/sysparafile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class AddressCompileContext;
class PlcAddress;
class SystemParams;
class SystemSettings;

// Compiles the project-wide settings into the system files of compile/ (SysPara.dat,
// AlarmPara.dat, AlarmMuti.dat, Collect.dat, Recipe.dat) and the data-transfer area.
// It works on what it is given, not on the main window, so that it runs in tests;
// SystemSettings::compile and writeSysPara hand it the open project through SysFilesProject.
//
// Steps that write a file return false when the file could not be written in full; the
// compile then stops there, after a red row naming the file. Counts beyond the room of a
// table compile what fits and leave a warning row naming what was dropped.
class SysFilesCompiler
{
    Q_DECLARE_TR_FUNCTIONS(SystemSettings)

public:
    using MessageSink = std::function<void(const QString &, MSG_TYPE)>;

    SysFilesCompiler(SystemSettings &settings, SystemParams &params, QByteArray &sysParaImage,
                     CompiledDataTransArea &dataTrans, AddressCompileContext &addresses,
                     const QString &compileFolder, MessageSink messages);

    QStringList sceneNames;    // screens, windows and custom keyboards in project order
    QStringList macroNames;    // the project's macros in order
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // Every pass in its order; false at the first failure (nothing later is written).
    bool compile();
    // Refreshes system_parameter and the date and time, then writes SysPara.dat again.
    bool writeSysPara();

    int sceneIndexByName(const QString &name) const;

    // The passes, in the order compile runs them.
    bool checkPasswords();
    bool compileCollect();
    void compileSystemParameter();
    void compileSystemLan();
    void compileUploadFlags();
    void compileLinks();
    bool compileAlarms();
    bool compileRecipe();
    void compileGlobalMacros();
    void compileInitMacros();
    void compileDataTrans();
    void compileClock();
    void compileStationTables();
    bool writeSysParaFile();

    // Writes a whole file of compile/, replacing an earlier one; a red row and false when
    // the file cannot be opened or not all bytes reach it.
    bool writeFile(const QString &fileName, const QByteArray &bytes);

private:
    LeBuffer image() const { return LeBuffer(sysParaImage); }
    // The address compiled through this compile's context, for the given use.
    compiled_addr compileAddr(PlcAddress &address, int useKind, int dataCode);
    void warn(const QString &text) const;
    void error(const QString &text) const;
    // A text of the project as a fixed GB2312 field; a text with characters the panel's
    // fonts lack warns once per compile, naming the text and the field.
    QByteArray textField(const QString &text, int width, const QString &field);

    SystemSettings &settings;
    SystemParams &params;
    QByteArray &sysParaImage;
    CompiledDataTransArea &dataTrans;
    AddressCompileContext &addresses;
    QString compileFolder;
    MessageSink messages;
    QSet<QString> lossyTexts;
};

// The project as the system-files entry points (SystemSettings::compile, writeSysPara,
// sceneIndexByName) reach it: the one this thread works for, set by its owner's scope.
class SysFilesProject
{
public:
    virtual ~SysFilesProject() = default;
    // Runs the step on a compiler over the open project; false when there is none.
    virtual bool run(const std::function<bool(SysFilesCompiler &)> &step) = 0;
    // Position of the first scene so named, ignoring case; -1 if none.
    virtual int sceneIndexByName(const QString &name) const = 0;

    static SysFilesProject *ofThread();
    // Returns the one it replaces.
    static SysFilesProject *setForThread(SysFilesProject *project);
};

// The value of a decimal text; 0 when the text is not a number.
double decimalOrZero(const QString &text);

// The decimal value of a password text: digits only, within 32 bits. Empty gives 0 with ok.
qint32 passwordValue(const QString &text, bool *ok);

// The numbers of the protocol table (protocolids.h) for a device: the protocol id of its
// maker and the sub-type of its protocol name, both ignoring case; -1 for a maker that
// is not in the table, 0 for a protocol name that is not in the maker's list.
int protocolIdOf(const QString &maker);
int protocolSubTypeOf(int protocolId, const QString &protocol);
// The position of a baud rate in the panel's list; -1 for another rate.
int baudRateCode(qint32 baudRate);
