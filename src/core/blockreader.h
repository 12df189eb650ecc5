#pragma once
#include <QDataStream>
#include <QString>
#include <QStringList>

#include <functional>

// Reads a record block of the project file with every stored count checked against a
// limit before it is used. A damaged block is refused as a whole: the first fault puts
// the stream into an error state (ReadPastEnd when the data ran out, ReadCorruptData
// for a count outside its limits) and every later read of the block is skipped.
class BlockReader
{
public:
    explicit BlockReader(QDataStream &stream) : s(stream) {}

    QDataStream &stream() { return s; }
    bool ok() const { return s.status() == QDataStream::Ok; }
    // Why the block was refused; empty while it reads cleanly.
    QString error() const;

    // Reads an int32 count; a value outside 0..limit refuses the block.
    bool count(qint32 &n, qint32 limit, const char *what);
    // Reads a text list whose count must lie within 0..limit. Entries are appended as
    // they are read, so a stored count never allocates more than the data holds.
    bool stringList(QStringList &list, qint32 limit, const char *what);
    void refuse(const QString &why);

    template <typename T>
    BlockReader &operator>>(T &value)
    {
        if (ok())
            s >> value;
        return *this;
    }

private:
    QDataStream &s;
    QString why;
};

struct PlcLink;
struct PlcProtocol;
void readPlcLink(BlockReader &in, PlcLink &link);
void readPlcProtocol(BlockReader &in, PlcProtocol &device);

// Project-file version in force: a test's source, else that of the project this thread
// works for, else the current one.
int projectVersionInForce();
// A test's source of the version in force; empty goes back to the project's.
void setProjectVersionSource(std::function<int()> source);
// The version of the project this thread works for (its owner's scope points it at the
// project's); returns the one it replaces.
const int *setThreadProjectVersion(const int *version);
