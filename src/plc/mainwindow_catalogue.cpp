// The main window's copy of the serial driver catalogue, loaded once at construction.
#include "mainwindow.h"

#include "serialcatalogue.h"

void MainWindow::loadSerialCatalogue()
{
    plcDrivers = loadSerialPlcDrivers();
    manufacturers = loadSerialManufacturers();
    protocolNames = loadProtocolNameMap();
}
