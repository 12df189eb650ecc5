// The main window's copy of the serial driver catalogue, loaded once at construction.
#include "mainwindow/mainwindow.h"

#include "plc/serialcatalogue.h"

void MainWindow::loadSerialCatalogue()
{
    plcDrivers = loadSerialPlcDrivers();
    manufacturers = loadSerialManufacturers();
    protocolNames = loadProtocolNameMap();
}
