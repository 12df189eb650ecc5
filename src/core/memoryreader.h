#pragma once
#include <QByteArray>
#include <QIODevice>

// A read-only device over bytes in memory that QIODevice reads through its own buffer, as it
// reads a file. A QBuffer is asked once for every field of a stream; a project file is
// millions of small fields, and those calls cost an open more than the fields' decoding.
class MemoryReader final : public QIODevice
{
public:
    explicit MemoryReader(const QByteArray &bytes) : bytes(bytes) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes.size(); }
    bool seek(qint64 pos) override;
    // All the bytes, for a reader that decodes them in place (FieldRun).
    const QByteArray &data() const { return bytes; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray bytes;
    qint64 at = 0;   // where the next read of the bytes starts, past what the buffer holds
};

// A write-only device that appends to bytes in memory, as a QBuffer writes them: a save is
// millions of small fields, and a QBuffer resizes its array at every one of them. The array
// grows by doubling and is the writer's until finish() (or the writer's end) cuts it to
// what was written.
class MemoryWriter final : public QIODevice
{
public:
    explicit MemoryWriter(QByteArray &bytes) : bytes(bytes), used(bytes.size()) {}
    ~MemoryWriter() override { finish(); }

    bool isSequential() const override { return false; }
    qint64 size() const override { return used; }
    void finish();

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    QByteArray &bytes;
    qint64 used;
    char *base = nullptr;
};
