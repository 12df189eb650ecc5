#pragma once
#include <QMap>
#include <QString>

// One panel model of the catalogue.
struct ModelInfo
{
    double dInch = 0.0;
    QString sPixels;            // "width*height"
    qint32 nColors = 0;
    QString sMemory;
    QString sFlash;
    QString sVoltage;
    bool bCom1 = false;
    bool bCom2 = false;
    bool bCom3 = false;
    bool bCan1 = false;
    bool bCan2 = false;
    bool bUsb = false;
    bool bEthernet = false;

    QString pixels() const { return sPixels; }
    QString memory() const { return sMemory; }
    QString voltage() const { return sVoltage; }

    // The description texts that the dialogs show and copy into the system parameters.
    QString sizeText() const;
    QString displayText() const;
    QString flashText() const;
    QString usbText() const;
    QString ethernetText() const;
    QString comPortsText() const;
    QString canPortsText() const;
};

// The panel models the studio can build projects for, read from model.dat and the
// per-series model lists of the program folder. One per process; it only grows.
class ModelCatalogue
{
public:
    // The catalogue, reading model.dat first while no read of it has succeeded.
    static ModelCatalogue &instance();

    const QMap<QString, ModelInfo> &models() const { return modelMap; }
    bool isLoaded() const { return loaded; }

    // Reads model.dat of the program folder; false when it cannot be opened or is malformed.
    bool load();
    // Reads one series file (relative to the program folder) the same way.
    bool loadSeriesFile(const QString &fileName);

    // Tests start from an empty catalogue.
    void resetForTest();

private:
    bool readFile(const QString &fileName);

    QMap<QString, ModelInfo> modelMap;
    bool loaded = false;
};

class SystemParams;

// Tries the project's series files in order until the catalogue knows its model.
void loadModelFilesForProject(const SystemParams &params);
