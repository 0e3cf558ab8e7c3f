// SPDX-License-Identifier: MIT
#include "WindowLabels.h"

#include "editor/DeviceSettings.h"
#include "shell/WindowDefinition.h"

#include <QFile>
#include <QXmlStreamReader>

namespace cli {

namespace {

using namespace shell::control_name;

// Sorts one entry by the widget that owns it; entries of other widgets are dropped. The ring and
// thermocouple lists grow in file order, so a label's position depends on record being called in
// that order.
void record(const QString &owner, const QStringList &texts, WindowLabels &labels)
{
    if (owner == QLatin1String(INPUT_CLASS_RING) && !texts.isEmpty())
        labels.classes.push_back(texts[0].toStdString());
    if (owner == QLatin1String(INPUT_DECIMAL_RING) && !texts.isEmpty())
        labels.decimals.push_back(texts[0].toStdString());
    if (owner == QLatin1String(INPUT_TC_TYPE) && !texts.isEmpty())
        labels.tcTypes.push_back(texts[0].toStdString());
    // Units are keyed by the number in the second text, not by position. A tree entry without one,
    // such as a plain heading, is left out.
    if ((owner == QLatin1String(INPUT_TC_UNITS_TREE) || owner == QLatin1String(INPUT_UNITS_TREE)) &&
        texts.size() >= 2 && !texts[1].isEmpty()) {
        auto &names = owner == QLatin1String(INPUT_TC_UNITS_TREE) ? labels.tcUnits : labels.otherUnits;
        names[texts[1].toInt()] = texts[0].toStdString();
    }
}

// One <item>: its "text" properties (label, then tag), then its own items.
void readItem(QXmlStreamReader &xml, const QString &owner, WindowLabels &labels)
{
    QStringList texts;
    bool recorded = false;
    // Stops at this item's own end tag, so the caller resumes just after it.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("string"))
                    texts << xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else if (xml.name() == QLatin1String("item")) {
            // The item is recorded before its first child, which keeps parents ahead of children
            // in file order. This relies on its properties coming before its nested items.
            if (!recorded)
                record(owner, texts, labels);
            recorded = true;
            readItem(xml, owner, labels);
        } else {
            xml.skipCurrentElement();
        }
    }
    // An item without children is recorded here, once all its properties have been read.
    if (!recorded)
        record(owner, texts, labels);
}

} // namespace

WindowLabels ReadWindowLabels(const std::string &uiFile)
{
    WindowLabels labels;
    QFile file(QString::fromStdString(uiFile));
    // Returns before the wide decimal labels are added, so the result is truly empty.
    if (!file.open(QIODevice::ReadOnly))
        return labels;
    QXmlStreamReader xml(&file);
    QString widget;
    // The items of a layout hold widgets, not list entries: only an item
    // straight inside a widget is one of its entries.
    QStringList open;
    // The reader also reports its end after an XML error, so a damaged file yields the labels read
    // up to that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && !open.isEmpty())
            open.removeLast();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("item") && !open.isEmpty() && open.last() == QLatin1String("widget")) {
            // readItem consumes the item's end tag too. The item is therefore not pushed on open,
            // where nothing would ever remove it.
            readItem(xml, widget, labels);
            continue;
        }
        if (xml.name() == QLatin1String("widget"))
            widget = xml.attributes().value("name").toString();
        open << xml.name().toString();
    }
    // The window adds the wide decimal choices for voltage and current.
    labels.decimals.insert(labels.decimals.end(), std::begin(editor::kWideDecimalLabels),
                           std::end(editor::kWideDecimalLabels));
    return labels;
}

} // namespace cli
