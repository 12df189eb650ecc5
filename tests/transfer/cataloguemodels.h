#pragma once
#include "common/testenv.h"
#include "core/modelcatalogue.h"

#include <QStringList>

// Every panel model the studio ships, from model.dat and the series files, each once; empty
// (and why says which file) when a list is missing or unreadable.
inline QStringList shippedCatalogueModels(const TestEnv &env, QString *why)
{
    QStringList models;
    for (const char *file : {"model.dat", "TRQModel.dat", "NWmodel.dat", "OCmodel.dat", "IUmodel.dat", "PDmodel.dat",
                             "UFmodel.dat", "AFmodel.dat", "MOVAmodel.dat", "EZmodel.dat", "GIOmodel.dat",
                             "UBmodel.dat", "OHmodel.dat"}) {
        ModelCatalogue catalogue;
        if (!env.copyFromProgramDir(QLatin1String(file)) || !catalogue.loadSeriesFile(QLatin1String(file))) {
            *why = QLatin1String(file);
            return {};
        }
        models << catalogue.models().keys();
    }
    models.removeDuplicates();
    return models;
}
