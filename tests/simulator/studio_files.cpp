#include "simulator/studio_files.h"

#include "core/addresscontext.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace {

bool compile_into(const studio_project &p, const QString &folder) {
  SystemSettings settings;
  SystemParams params;
  QByteArray image(SysPara::kSize, '\0');
  CompiledDataTransArea dataTrans;
  LocalAddressContext addresses;
  params.nOrientation = p.portrait ? 2 : 1;
  params.bStartScreen = p.start_logo;
  params.sStartScreenPicture = p.start_logo ? QStringLiteral("logo.bmp") : QString();
  params.nLanguageCount = p.languages;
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
  addresses.links = params.plcLinks;
  QStringList scenes;
  for (int i = 0; i < p.screens; ++i) scenes << QStringLiteral("screen %1").arg(i);
  settings.sFirstScene = QStringLiteral("screen %1").arg(p.start_screen);
  SysFilesCompiler c(settings, params, image, dataTrans, addresses, folder, [](const QString &, MSG_TYPE) {});
  c.sceneNames = scenes;
  c.now = [] { return QDateTime(QDate(2026, 12, 16), QTime(10, 15, 30)); };
  return c.compile();
}

}  // namespace

bool studio_write_system_files(const studio_project &project) {
  QDir().mkpath(QStringLiteral("compile"));
  return compile_into(project, QDir::current().filePath(QStringLiteral("compile")));
}

std::vector<uint8_t> studio_syspara(const studio_project &project) {
  QTemporaryDir dir;
  if (!dir.isValid() || !compile_into(project, dir.path())) return {};
  QFile f(dir.filePath(QStringLiteral("SysPara.dat")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
