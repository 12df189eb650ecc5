#pragma once
#include <QHash>
#include <QPixmap>
#include <QString>

// While a project is read, each picture file its controls name is looked at once: a project
// shows the same few files thousands of times, and every look is a call to the system. A read
// is one moment, so what the scope keeps lives as long as the read; the next read makes a new
// scope and so sees a file as it is on disk then.
class PictureFileScope
{
public:
    PictureFileScope();
    ~PictureFileScope();
    PictureFileScope(const PictureFileScope &) = delete;
    PictureFileScope &operator=(const PictureFileScope &) = delete;

    // The scope of the read this thread runs, or null outside one.
    static PictureFileScope *current();

    // Distinct for every scope the program makes: a cache beside the scope tells by it whether
    // what it remembered belongs to this read.
    quint64 serial() const { return m_serial; }

    // QDir::currentPath(), asked once.
    QString currentPath();
    // QPixmap(path), loaded once (a file that cannot be read stays a null picture).
    QPixmap pixmap(const QString &path);

    // The paths already re-rooted in this read, for pictures of a file (0) and of the
    // gallery's vector pictures (1): the answer depends on the path, that kind and the current
    // folder alone.
    QHash<QString, QString> &rerootedPaths(bool vector) { return m_rerooted[vector ? 1 : 0]; }

    // QPixmap(path) in a scope, the file itself outside one.
    static QPixmap load(const QString &path);

private:
    PictureFileScope *m_outer;
    quint64 m_serial;
    bool m_haveCurrentPath = false;
    QString m_currentPath;
    QHash<QString, QPixmap> m_pixmaps;
    QHash<QString, QString> m_rerooted[2];
};
