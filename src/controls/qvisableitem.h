#pragma once
#include <QByteArray>
#include <QVector>

#include "items/qitemgroup.h"
#include "items/securityinfo.h"

// The base of every panel control: a group of named parts (background, picture, text) with
// the access settings, the base block of the control streams, the address list and the
// common header of the control's 640-byte compiled record.
class QVisableItem : public QItemGroup
{
public:
    explicit QVisableItem(QGraphicsItem *parent = nullptr);
    ~QVisableItem() override;

    int kind() const override { return 0; }
    QGraphicsItem *Clone() override { return nullptr; }
    // The group stream, then the access block.
    void save(QDataStream &stream) override;
    // Reads what save wrote; on a damaged stream it returns with the stream's status set and
    // the caller drops the control.
    void load(QDataStream &stream) override;
    void setSecurityInfo(const SecurityInfo &info) override;
    SecurityInfo securityInfo() const { return m_security; }
    bool showPermissionEnabled() const override { return m_security.bShowEnabled; }
    QString typeName() const override;
    // The enabled access addresses, labelled with the control's name.
    QVector<AddressRef> addressList() override;

    // A 640-byte zeroed record with the common header (bytes 0-159) of this control:
    // geometry, picture table entries of controlIndex, access settings, macro index.
    // Compiling the access addresses may rewrite their connection from the project's links.
    QByteArray compileHeader(const ControlContext &project, int controlIndex, bool macroFlag, const QString &macroName);
    // The same with the geometry of a rectangle the caller read earlier (a control whose
    // parts the GUI thread may rebuild while the compile thread writes its record).
    QByteArray compileHeader(const ControlContext &project, int controlIndex, bool macroFlag, const QString &macroName, const QRectF &box);
    // Appends a compiled record to compile/ControlPara.dat; false when it did not reach the file.
    static bool appendRecord(const QByteArray &record);

    // Header geometry: half up, truncated toward zero; a size below 1 becomes 1.
    static qint16 recordCoordinate(double value);
    static qint16 recordSize(double value);
    // Position of a macro in the project's macro list, the list's size when it is missing.
    static int macroIndex(const ControlContext &project, const QString &macroName);

protected:
    SecurityInfo m_security;
    QVector<AddressRef> m_addressCache;
};
