#pragma once
// A studio project run on the panel: the project is built through the same calls a dialog's
// OK makes (or through the dialog itself), compiled by the compile command into compile/ of
// the test's own program folder, and run there by the headless runtime on virtual time. A
// test then drives the panel as a finger and a PLC would (touches, keypad keys, written
// words, elapsed time) and reads what it shows and keeps (pixels, internal memory, the
// alarm lists). One screen, 480 x 272, black, on an RMX043.
#include "compiler/compilefixture.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/kit/gui.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_keypad.h"
#include "simulator/runtime/rt_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QVector>

// The headless panel over compile/ of the current program folder, on virtual time, and a
// finger and a PLC to drive it.
struct Panel
{
    Panel() { rt_reset(); }
    ~Panel() { rt_reset(); }

    // Starts the runtime on what compile/ holds and lets it settle on its start screen; false
    // (with the reason in why) when the panel did not load.
    // model is the simulator program whose screen the panel has.
    bool start(QString *why = nullptr, const char *model = "RMX_043")
    {
        rt_reset();
        os_set_virtual_time(1);
        sim_set_model(sim_model_by_name(model));
        if (startup_init() != 1 || !load_project_intact()) {
            if (why)
                *why = QStringLiteral("the panel did not load compile/");
            return false;
        }
        startup_start_kernel(1);
        advance(400);
        return true;
    }

    // With VTL_KEEP_COMPILE set, the compiled folder is copied there, for the same road in the
    // simulator's window; false when a file could not be copied.
    static bool keepCompiledFolder(const QString &compileFolder)
    {
        const QString keep = qEnvironmentVariable("VTL_KEEP_COMPILE");
        if (keep.isEmpty())
            return true;
        QDir().mkpath(keep);
        for (const QFileInfo &file : QDir(compileFolder).entryInfoList(QDir::Files)) {
            const QString target = keep + QLatin1Char('/') + file.fileName();
            QFile::remove(target);
            if (!QFile::copy(file.filePath(), target))
                return false;
        }
        return true;
    }

    void advance(int ms) { os_advance(uint32_t(ms)); }
    void press(QPoint p)
    {
        gui_pointer_state s = {p.x(), p.y(), 1};
        gui_store_pointer(&s);
        advance(25);
    }
    void release()
    {
        gui_pointer_state s = {-1, -1, 0};
        gui_store_pointer(&s);
        advance(25);
    }
    // A touch and its release, then time for the panel to act and repaint.
    void tap(QPoint p)
    {
        press(p);
        release();
        advance(400);
    }
    // A key of the open keypad pressed where it lies ("0".."9", ".", "Ent", "Esc", "Clr");
    // false when the open keypad has no such key.
    bool key(const char *label)
    {
        gui_rect r;
        if (!keypad_key_rect(label, &r))
            return false;
        press(QPoint((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2));
        release();
        return true;
    }
    // The keys typed on the open keypad, then Ent; the key the keypad lacks, or an empty text.
    QString enter(const QStringList &keys)
    {
        for (const QString &k : keys + QStringList{QStringLiteral("Ent")})
            if (!key(k.toLatin1().constData()))
                return k;
        return QString();
    }
    // A word written as a PLC or a macro would, then time for the scans and the repaint.
    void write(int word, uint16_t value, int settle = 400)
    {
        rt.memory.internal_words_w[word] = value;
        advance(settle);
    }
    void write32(int word, uint32_t value, int settle = 400)
    {
        rt.memory.internal_words_w[word] = uint16_t(value);
        rt.memory.internal_words_w[word + 1] = uint16_t(value >> 16);
        advance(settle);
    }
    uint16_t word(int n) const { return rt.memory.internal_words_w[n]; }
    int bit(int n) const { return rt.memory.internal_bits[n]; }

    // A read off the frame buffer (W x W) is the test's fault, not a pixel: the memory
    // around it is whatever the build left there.
    static bool onScreen(const QRect &r)
    {
        if (QRect(0, 0, rt.display.W, rt.display.W).contains(r))
            return true;
        QTest::qFail(qPrintable(QStringLiteral("(%1, %2) %3 x %4 lies off the panel's frame")
                                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())),
                     __FILE__, __LINE__);
        return false;
    }
    static uint32_t pixel(int x, int y)
    {
        return onScreen(QRect(x, y, 1, 1)) ? rt.display.frame_buffer[y * rt.display.W + x] : kOffScreen;
    }
    static constexpr uint32_t kOffScreen = 0xdeadbeefu;
    // The colour as the panel's frame holds it (RGB565 widened).
    static uint32_t shade(const QColor &c)
    {
        const uint16_t v = uint16_t(((c.red() >> 3) << 11) | ((c.green() >> 2) << 5) | (c.blue() >> 3));
        return display_color_to_pixel(v);
    }
    static QVector<uint32_t> area(const QRect &r)
    {
        QVector<uint32_t> out;
        if (!onScreen(r))
            return out;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                out << pixel(x, y);
        return out;
    }
    static int count(const QRect &r, uint32_t value)
    {
        int n = 0;
        for (uint32_t v : area(r))
            n += v == value;
        return n;
    }
    // The bounding box of what is drawn over a plain colour inside a rectangle (a text's ink);
    // null when nothing is.
    static QRect ink(const QRect &inside, uint32_t plain)
    {
        QRect box;
        if (!onScreen(inside))
            return box;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (pixel(x, y) != plain)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // The box of an item as the compile places it on the panel.
    static QRect box(const QGraphicsItem *item) { return item->sceneBoundingRect().toAlignedRect(); }

    // The text a control's button shows (a number display's digits).
    static QString shownText(int slot)
    {
        return QString::fromLatin1(gui_button_get_text(rt.screens.painter.window[slot])).trimmed();
    }
    // The texts of the active alarms, oldest first, and of the history.
    static QStringList activeAlarms()
    {
        QStringList out;
        for (int i = 0; i < rt.alarm.active.count; ++i)
            out << QString::fromLatin1(rt.alarm.active.text[i], int(qstrnlen(rt.alarm.active.text[i], 50)));
        return out;
    }
    static QStringList alarmHistory()
    {
        QStringList out;
        for (int i = 0; i < rt.alarm.history.count; ++i)
            out << QString::fromLatin1(rt.alarm.history.text[i], int(qstrnlen(rt.alarm.history.text[i], 50)));
        return out;
    }

    // An internal address as its edit takes it ("LW10", "LB3").
    static PlcAddress internal(const QString &text)
    {
        PlcAddress a;
        a.sShowAddr = text;
        a.sRegName = text.left(2);
        a.bWordAddr = text.startsWith(QLatin1String("LW")) ? 1 : 0;
        a.nRegIndex = a.bWordAddr ? 1 : 0;
        a.sAddrNum = text.mid(2);
        return a;
    }
};

// A studio project of its own, compiled by the compile command and run on the panel.
struct PanelFixture : Panel
{
    CompileFixture studio;
    VtlDrawScene *scene = nullptr;  // screen 0

    PanelFixture()
    {
        scene = studio.addScene(QStringLiteral("画面1"));
        CompileFixture::addBackground(scene, Qt::black);
    }

    SystemSettings &settings() { return studio.settings; }
    Project &project() { return studio.project; }

    // Compiles; on success starts the runtime in the folder and lets it settle on screen 0.
    // False (with the compile's rows in why) when the compile refused or the panel did not load.
    bool run(QString *why = nullptr, const char *model = "RMX_043")
    {
        if (!studio.compile() || !studio.succeeded()) {
            if (why)
                *why = studio.rows().join(QLatin1Char('\n'));
            return false;
        }
        return start(why, model);
    }
    // A compile that must be refused: the rows it left.
    QStringList refusedRows()
    {
        const bool ran = studio.compile();
        return ran && !studio.succeeded() ? studio.rows() : QStringList();
    }
};
