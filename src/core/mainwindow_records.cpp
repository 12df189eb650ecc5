/*
 * Forwards the window's color and combo box helpers to ColorText; the font size list also takes
 * the project's size text, empty while there are no system parameters.
 */
#include "core/colortext.h"
#include "mainwindow/mainwindow.h"
#include "core/systemparams.h"

QString MainWindow::colorToString(const QColor &color)
{
    return ColorText::colorToString(color);
}

QColor MainWindow::stringToColor(const QString &text)
{
    return ColorText::stringToColor(text);
}

void MainWindow::fillPatternCombo(QComboBox *combo)
{
    ColorText::fillPatternCombo(combo);
}

bool MainWindow::fillFontSizeCombo(QComboBox *combo)
{
    return ColorText::fillFontSizeCombo(combo, systemParams ? systemParams->sSizeText : QString(), this);
}
