/*
 * Gives tests a QItemGroup whose addresses and texts they set directly. The address list hands out
 * pointers to the control's own members, so a write through them changes the control, and they are
 * valid only while it lives. Replaced texts go into the same list that the next text report is
 * built from.
 */
#pragma once
#include "items/qitemgroup.h"

#include <QStringList>

// A control with two addresses and a text per language, as the panel controls report them.
class FakeControl : public QItemGroup
{
public:
    PlcAddress a, b;
    QStringList texts{"Start", "启动"};
    explicit FakeControl(const QString &first, const QString &second = QString())
    {
        a.sShowAddr = first;
        b.sShowAddr = second;
        setFlag(QGraphicsItem::ItemIsSelectable, true);   // as a placed control is
    }
    QVector<AddressRef> addressList() override
    {
        QVector<AddressRef> list{{&a, QStringLiteral("开关监视地址"), 0}};
        // An empty second address is left out, so a control built with one argument reports one
        // entry.
        if (!b.sShowAddr.isEmpty())
            list.append({&b, QStringLiteral("开关写入地址"), 0});
        return list;
    }
    ItemTextList textList() override
    {
        ItemTextList t;
        t.sName = QStringLiteral("开关");
        for (int i = 0; i < texts.size(); ++i) {
            t.languageIndexes << i;
            t.stateIndexes << 0;
            t.stateLabels << QStringLiteral("状态0");
            t.texts << texts.at(i);
        }
        return t;
    }
    void replaceText(int index, int, const QString &text) override
    {
        if (index >= 0 && index < texts.size())
            texts[index] = text;
    }
};
