/*
 * Turns the plain test descriptions of a project into the studio's own settings objects and runs
 * the studio's compile code on them, so tests read what the studio really writes. The project
 * functions share compile_into, which fills settings, parameters and addresses before it starts
 * the compiler; they differ in where the output goes and which part they hand back. One writes
 * into compile/ under the current directory, so the caller must already be in its test folder,
 * while the others use a temporary folder that vanishes on return. Two further helpers work
 * without a project: one renders a glyph through Qt as text rows, the other compiles a single
 * number display record.
 */
#include "simulator/studio_files.h"

#include "controls/datadisplay/datadisplayitem.h"
#include "core/addresscontext.h"
#include "core/controlcontext.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "format/curve.h"

#include <QDateTime>
#include <cstdio>
#include <cstring>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Only debug messages are dropped; info, warnings and worse still reach stderr.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &text) {
  if (type != QtDebugMsg) fprintf(stderr, "%s\n", qPrintable(text));
}

// The prefix picks the register, and the rest of the text is kept as the number without a check:
// "lb12" becomes register LB, number "12", a bit address. Text with neither the LB nor the RWI
// prefix is taken as LW and loses its first two characters, so an empty string gives LW with an
// empty number.
PlcAddress internal_address(const std::string &text) {
  const QString t = QString::fromStdString(text).toUpper();
  PlcAddress a;
  a.sShowAddr = t;
  if (t.startsWith(QLatin1String("LB"))) {
    a.sRegName = QStringLiteral("LB");
    a.bWordAddr = 0;
    a.sAddrNum = t.mid(2);
  } else if (t.startsWith(QLatin1String("RWI"))) {
    a.sRegName = QStringLiteral("RWI");
    a.nRegIndex = 2;
    a.bWordAddr = 1;
    a.sAddrNum = t.mid(3);
  } else {
    a.sRegName = QStringLiteral("LW");
    a.nRegIndex = 1;
    a.bWordAddr = 1;
    a.sAddrNum = t.mid(2);
  }
  return a;
}

bool compile_into(const studio_project &p, const QString &folder, CompiledDataTransArea *trans_out = nullptr) {
  qInstallMessageHandler(quiet);  // the compile's traces would bury the test's own lines
  SystemSettings settings;
  SystemParams params;
  QByteArray image(SysPara::kSize, '\0');
  CompiledDataTransArea dataTrans;
  LocalAddressContext addresses;
  params.nOrientation = p.portrait ? 2 : 1;
  params.bStartScreen = p.start_logo;
  params.sStartScreenPicture = p.start_logo ? QStringLiteral("logo.bmp") : QString();
  params.nLanguageCount = p.languages;
  // Names count from 1 and ports from 0: the first link is COM1 on port 0 with device PLC1.
  for (size_t i = 0; i < p.links.size(); ++i) {
    const studio_link &l = p.links[i];
    PlcLink link;
    link.sLinkName = QStringLiteral("COM%1").arg(i + 1);
    link.nPort = int(i);
    link.nBaudRate = l.baud;
    PlcProtocol device;
    device.sDeviceName = QStringLiteral("PLC%1").arg(i + 1);
    device.sMaker = QString::fromStdString(l.maker);
    device.sProtocol = QString::fromStdString(l.protocol);
    device.nStation = 1;
    device.nMaxLength = l.max_words;
    device.nInterval = l.cycle;
    link.protocols.append(device);
    params.plcLinks.append(link);
  }
  // Taken after the loop, once the list of links is complete.
  addresses.links = params.plcLinks;
  for (const studio_data_trans &t : p.data_trans) {
    DataTransProperty d;
    d.nDataType = t.data_type;
    d.nDataLen = t.length;
    d.nTriggerType = t.trigger;
    d.nTimeInterval = t.interval;
    d.sTriggerAddr = internal_address(t.trigger_addr);
    d.sSrcAddr = internal_address(t.source);
    d.sDestAddr = internal_address(t.target);
    settings.vDataTrans.append(d);
  }
  const studio_alarms &al = p.alarms;
  settings.bitAlarm.BitAlarmType = al.bits.mode;
  settings.bitAlarm.sReadAddr = internal_address(al.bits.first);
  settings.bitAlarm.nReadLen = al.bits.count;
  settings.bitAlarm.vJumpScreen.clear();
  settings.bitAlarm.vBackScreen.clear();
  for (int i = 0; i < al.bits.count; ++i) {
    BitAlarmEntry e;
    e.sMessage = QStringLiteral("%1 %2").arg(QString::fromStdString(al.bits.text)).arg(i);
    settings.bitAlarm.vAlarm.append(e);
  }
  settings.condAlarm.sReadAddr = internal_address(al.cond_first);
  settings.condAlarm.nReadLen = int(al.cond.size());
  settings.condAlarm.nLanCount = 1;
  for (const studio_cond_alarm &c : al.cond) {
    CondAlarmEntry e;
    // An empty limit switches its level off, yet the level still gets "0" so that its limit text
    // is a number. With limits "", "50" the first level is unused and the second compares with 50.
    for (int l = 0; l < CondAlarmEntry::kLevelCount; ++l) {
      e.levels[l].bUse = !c.limits[l].empty();
      e.levels[l].nLevelCode = c.data_type;
      e.levels[l].sLimit = c.limits[l].empty() ? QStringLiteral("0") : QString::fromStdString(c.limits[l]);
      e.levels[l].sMessage = QStringLiteral("%1 %2").arg(QString::fromStdString(c.text)).arg(l);
    }
    settings.condAlarm.vAlarm.append(e);
  }
  for (const studio_collect &c : p.collect) {
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("log");
    log.bValid = c.enabled;
    log.bFullStop = c.full_stop;
    log.bFullNotic = c.notice;
    log.nSampleType = c.trigger;
    log.nTimeInterval = c.period;
    log.nTriggerTime = c.minutes;
    log.nFullNoticPercent = c.percent;
    log.nSampleSize = c.capacity;
    log.sTriggerAddr = internal_address(c.trigger_addr);
    log.sDataAddr = internal_address(c.source);
    log.sFullNoticAddr = internal_address(c.notice_addr);
    log.nSampleLen = int(c.channel_types.size());
    for (int type : c.channel_types) {
      HisdatalogData d;
      d.nDataType = type;
      d.sAddrName = QStringLiteral("ch");
      log.vData.append(d);
    }
    settings.vHisdatalog.append(log);
  }
  for (const studio_recipe &r : p.recipes) {
    RecipeProperty recipe;
    recipe.sRecipeName = QStringLiteral("set");
    recipe.nDataType = r.data_type;
    recipe.nRecipeLen = r.values;
    // The number of recipes comes from the names, not from the rows, and nothing here compares the
    // two; a caller should give one row of values for each name.
    recipe.nRecipeTotalNum = int(r.names.size());
    recipe.bWRecipeToPlc = r.download;
    recipe.bRRecipeFromPlc = r.upload;
    recipe.sWRecipeAddr = internal_address(r.target);
    recipe.sRRecipeAddr = internal_address(r.source);
    for (const std::string &n : r.names) recipe.sRowHeadName << QString::fromStdString(n);
    for (const auto &row : r.rows) {
      QStringList values;
      for (const std::string &v : row) values << QString::fromStdString(v);
      recipe.sRecipeData.append(values);
    }
    settings.vRecipe.append(recipe);
  }
  QStringList scenes;
  for (int i = 0; i < p.screens; ++i) scenes << QStringLiteral("screen %1").arg(i);
  // The start screen is matched by name, so start_screen must lie between 0 and screens - 1: 2
  // gives "screen 2", the third entry of the scene list.
  settings.sFirstScene = QStringLiteral("screen %1").arg(p.start_screen);
  SysFilesCompiler c(settings, params, image, dataTrans, addresses, folder, [](const QString &, MSG_TYPE) {});
  c.sceneNames = scenes;
  // The same instant as fixture_clock in simtest.h, 16 December 2026 10:15:30, so output that
  // depends on the time doesn't change between runs. Both this and the scene names have to be set
  // before compile().
  c.now = [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 15, 30)); };
  const bool ok = c.compile();
  // Copied even when the compile failed, so callers look at the result first.
  if (trans_out) *trans_out = dataTrans;
  return ok;
}

}  // namespace

bool studio_write_system_files(const studio_project &project) {
  QDir().mkpath(QStringLiteral("compile"));
  CompiledDataTransArea trans;
  if (!compile_into(project, QDir::current().filePath(QStringLiteral("compile")), &trans)) return false;
  // Without transmissions Curve.dat is not written here; the fixture's write_rest_of_compile
  // supplies a zeroed one if none exists.
  if (project.data_trans.empty()) return true;
  // Curve.dat as the compile's file step writes it: no curves, then the transmissions.
  const int n = qMin<int>(trans.count, int(CURVE_DATA_TRANS_CAPACITY));
  // The zero fill leaves everything before the count empty. The file ends right after the last
  // used record: 3 transmissions give CURVE_DATA_TRANS + 3 * CURVE_DATA_TRANS_SIZE bytes.
  QByteArray bytes(CURVE_DATA_TRANS + int(CURVE_DATA_TRANS_SIZE) * n, '\0');
  bytes[CURVE_DATA_TRANS_COUNT] = char(n);
  std::memcpy(bytes.data() + CURVE_DATA_TRANS, trans.records.constData(), size_t(n) * CURVE_DATA_TRANS_SIZE);
  QFile f(QStringLiteral("compile/Curve.dat"));
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

std::vector<uint8_t> studio_data_trans_records(const studio_project &project) {
  QTemporaryDir dir;
  CompiledDataTransArea trans;
  if (!dir.isValid() || !compile_into(project, dir.path(), &trans)) return {};
  // Cut to the records in use, so spare room in the area is not returned. A failed compile and a
  // project without transmissions both give an empty vector.
  const QByteArray used = trans.records.left(int(trans.count) * int(CURVE_DATA_TRANS_SIZE));
  return std::vector<uint8_t>(used.begin(), used.end());
}

std::vector<uint8_t> studio_syspara(const studio_project &project) {
  QTemporaryDir dir;
  if (!dir.isValid() || !compile_into(project, dir.path())) return {};
  // Read while dir is still in scope, because its destructor deletes the folder and the file with
  // it.
  QFile f(dir.filePath(QStringLiteral("SysPara.dat")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<std::string> face_ink(const char *family, int pixel_size, uint32_t ucs4) {
  // QGuiApplication keeps references to argc and argv, so they are static and outlive this call.
  static int argc = 1;
  static char name[] = "tst_simulator";
  static char *argv[] = {name, nullptr};
  // Fonts need an application object. It is made once and kept for the rest of the process, and
  // the platform must be chosen before its constructor runs.
  if (!qApp) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
  }
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixel_size);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap | QFont::NoFontMerging));
  // Qt quietly substitutes another font when the family is missing. Comparing the resolved family
  // returns no rows instead of the ink of a wrong face; NoFontMerging does the same job for single
  // glyphs.
  if (QFontInfo(f).family().compare(QString::fromLatin1(family), Qt::CaseInsensitive) != 0) return {};
  // Leaves room around the glyph: at 16 pixels the image is 48 x 48 and the baseline starts at
  // (16, 32), so overhang to the left and descenders below are not clipped.
  const int side = pixel_size * 3;
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(Qt::black);
    p.setFont(f);
    p.drawText(pixel_size, pixel_size * 2, QString::fromUcs4(reinterpret_cast<const char32_t *>(&ucs4), 1));
  }
  // The box starts inside out and shrinks onto the dark pixels. A glyph without ink, such as a
  // space, leaves y0 at side and y1 at -1, so the row loop never runs and the result is empty.
  int x0 = side, y0 = side, x1 = -1, y1 = -1;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        x0 = qMin(x0, x);
        y0 = qMin(y0, y);
        x1 = qMax(x1, x);
        y1 = qMax(y1, y);
      }
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string r;
    for (int x = x0; x <= x1; ++x) r += qGray(img.pixel(x, y)) < 128 ? '#' : '.';
    rows.push_back(r);
  }
  return rows;
}

std::vector<uint8_t> studio_number_display_record(int type, uint32_t word) {
  DataDisplayItem display;
  NumericParams p;
  p.nMode = 0;
  p.nDataType = qint16(type);
  p.nTotalDigits = 6;
  p.addrMonitor.sRegName = QStringLiteral("LW");
  p.addrMonitor.bWordAddr = 1;
  // The word number goes in twice, as the bare number and within the shown text: 100 gives "100"
  // and "LW100". Input uses the monitored address too, so no second one is set.
  p.addrMonitor.sAddrNum = QString::number(word);
  p.addrMonitor.sShowAddr = QStringLiteral("LW%1").arg(word);
  p.sMonitorAddr = p.addrMonitor.sShowAddr;
  p.bInputSameAsMonitor = true;
  display.setNumericParams(p);
  const QByteArray record = display.compileRecord(ControlContext::defaults(), 0);
  return std::vector<uint8_t>(record.begin(), record.end());
}
