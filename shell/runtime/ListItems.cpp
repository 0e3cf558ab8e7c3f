// SPDX-License-Identifier: MIT
// Items of rings (label and integer value) and of trees (label, tag text,
// parent, colours, the selected mark), addressed by flat index in display
// order: a parent, then its children, then the next item.
#include "EventHook.h"
#include "Runtime.h"
#include "RuntimeRegistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace shell::runtime {

using detail::controlWidget;

namespace {

// Reads and edits the items of a ring (QComboBox) or a tree (QTreeWidget) found from its panel and
// control numbers. The Qt widget holds the items and nothing is cached here: a tree index is
// worked out by walking the tree during the call, so an insert or delete shifts the indexes after
// it. A tree item keeps its label in column 0 and its tag in column 1. Out pointers are written on
// success alone; failures return a UIE_ code.
std::vector<QTreeWidgetItem *> flatItems(QTreeWidget *tree)
{
    std::vector<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items.push_back(*it);
    return items;
}

// Gives null for a null tree, a negative index or one past the end, so callers need one test for
// all three. With three items, index 3 steps the iterator to its end, where *it is null.
QTreeWidgetItem *treeItem(QTreeWidget *tree, int index)
{
    if (!tree || index < 0)
        return nullptr;
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; *it && i < index; ++it, ++i) {
    }
    return *it;
}

// The reverse of treeItem: compares item pointers, not labels, so items with equal text are told
// apart.
int flatIndexOf(QTreeWidget *tree, const QTreeWidgetItem *item)
{
    int i = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++i)
        if (*it == item)
            return i;
    return -1;
}

// Null both for an unknown control and for one that is not a tree; callers answer UIE_BAD_CONTROL
// to either.
QTreeWidget *tree(int panel, int control)
{
    return qobject_cast<QTreeWidget *>(controlWidget(panel, control));
}

// True when the event is the user about to open a ring's list.
bool opensList(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    // Modifiers are not looked at, so Up or Down alone counts as much as Alt+Down.
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_F4 || key == Qt::Key_Space || key == Qt::Key_Down || key == Qt::Key_Up;
}

} // namespace

int SetListOpenCallback(int panel, int control, ListOpenCallback fn, void *callbackData)
{
    auto *c = qobject_cast<QComboBox *>(controlWidget(panel, control));
    if (!c)
        return UIE_BAD_CONTROL;
    // Returning false lets the event go on to the ring, so fn runs first and the list still opens.
    // The pointer in callbackData is kept as given and must stay valid as long as the ring can get
    // events.
    detail::OnEvents(c, [fn, panel, control, callbackData](QEvent *event) {
        if (opensList(event))
            fn(panel, control, callbackData);
        return false;
    });
    return 0;
}

// A negative index appends. A ring of 3 items takes index 3 as an append and refuses 4, while a
// tree appends for any index past its end. In a tree the index counts top-level items: with A
// (child a1) and B, index 1 puts the new item between A and B.
int InsertListItem(int panel, int control, int index, const std::string &label, int value)
{
    QWidget *w = controlWidget(panel, control);
    const QString text = QString::fromStdString(label);
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (index > c->count())
            return detail::refused(UIE_BAD_INDEX, "InsertListItem", panel, control);
        c->insertItem(index < 0 ? c->count() : index, text, value);
        return 0;
    }
    if (auto *t = qobject_cast<QTreeWidget *>(w)) {
        // A tree item has no integer value, so value is unused here; the tag column starts empty.
        auto *item = new QTreeWidgetItem(QStringList{text, QString()});
        if (index < 0 || index >= t->topLevelItemCount())
            t->addTopLevelItem(item);
        else
            t->insertTopLevelItem(index, item);
        return 0;
    }
    return w ? detail::refused(UIE_BAD_VALUE, "InsertListItem", panel, control) : UIE_BAD_CONTROL;
}

// A negative count deletes to the end, and a count reaching past the end is cut there: of 5 items,
// index 2 with count 10 removes 4, 3 and 2. The index must name an existing item, so clearing an
// already empty list gives UIE_BAD_INDEX.
int DeleteListItem(int panel, int control, int index, int count)
{
    QWidget *w = controlWidget(panel, control);
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (index < 0 || index >= c->count())
            return detail::refused(UIE_BAD_INDEX, "DeleteListItem", panel, control);
        const int last = count < 0 ? c->count() : std::min(c->count(), index + count);
        // Going backwards keeps the indexes still to be removed valid.
        for (int i = last - 1; i >= index; --i)
            c->removeItem(i);
        return 0;
    }
    if (auto *t = qobject_cast<QTreeWidget *>(w)) {
        // A snapshot of the pointers, since the flat indexes change as items are deleted.
        std::vector<QTreeWidgetItem *> items = flatItems(t);
        if (index < 0 || index >= static_cast<int>(items.size()))
            return detail::refused(UIE_BAD_INDEX, "DeleteListItem", panel, control);
        const int last = count < 0 ? static_cast<int>(items.size()) : std::min<int>(items.size(), index + count);
        // Deleting a parent takes its children with it: delete from the end.
        for (int i = last - 1; i >= index; --i) {
            QTreeWidgetItem *item = items[i];
            bool ancestorGoes = false;
            // An item whose ancestor is also in the range is left for that ancestor to delete;
            // deleting both would free it twice. For A (a1, a2) and B, index 0 with count 2 skips
            // a1 and deletes A, which takes a2 along though it lies outside the range.
            for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
                ancestorGoes |= std::find(items.begin() + index, items.begin() + last, p) != items.begin() + last;
            if (!ancestorGoes)
                delete item;
        }
        return 0;
    }
    return w ? detail::refused(UIE_BAD_VALUE, "DeleteListItem", panel, control) : UIE_BAD_CONTROL;
}

// A tree's count includes children at every depth, collapsed ones too, so valid flat indexes run
// from 0 to count - 1.
int GetNumListItems(int panel, int control, int *count)
{
    QWidget *w = controlWidget(panel, control);
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        *count = c->count();
        return 0;
    }
    if (auto *t = qobject_cast<QTreeWidget *>(w)) {
        *count = static_cast<int>(flatItems(t).size());
        return 0;
    }
    return w ? detail::refused(UIE_BAD_VALUE, "GetNumListItems", panel, control) : UIE_BAD_CONTROL;
}

int GetLabelFromIndex(int panel, int control, int index, std::string *label)
{
    QWidget *w = controlWidget(panel, control);
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (index < 0 || index >= c->count())
            return detail::refused(UIE_BAD_INDEX, "GetLabelFromIndex", panel, control);
        *label = c->itemText(index).toStdString();
        return 0;
    }
    if (auto *t = qobject_cast<QTreeWidget *>(w)) {
        QTreeWidgetItem *item = treeItem(t, index);
        if (!item)
            return detail::refused(UIE_BAD_INDEX, "GetLabelFromIndex", panel, control);
        *label = item->text(0).toStdString();
        return 0;
    }
    return w ? detail::refused(UIE_BAD_VALUE, "GetLabelFromIndex", panel, control) : UIE_BAD_CONTROL;
}

// Rings only: a tree gets UIE_BAD_CONTROL. The value is the item data stored by InsertListItem, or
// by prepareRing when the panel was loaded.
int GetValueFromIndex(int panel, int control, int index, int *value)
{
    auto *c = qobject_cast<QComboBox *>(controlWidget(panel, control));
    if (!c)
        return UIE_BAD_CONTROL;
    if (index < 0 || index >= c->count())
        return detail::refused(UIE_BAD_INDEX, "GetValueFromIndex", panel, control);
    *value = c->itemData(index).toInt();
    return 0;
}

int GetTreeItemTag(int panel, int control, int index, std::string *tag)
{
    QTreeWidget *t = tree(panel, control);
    if (!t)
        return UIE_BAD_CONTROL;
    QTreeWidgetItem *item = treeItem(t, index);
    if (!item)
        return detail::refused(UIE_BAD_INDEX, "GetTreeItemTag", panel, control);
    *tag = item->text(1).toStdString();
    return 0;
}

// Compares the whole tag, case included, and takes the first match in display order if several
// items share it.
int GetTreeItemFromTag(int panel, int control, const std::string &tag, int *index)
{
    QTreeWidget *t = tree(panel, control);
    if (!t)
        return UIE_BAD_CONTROL;
    const QString wanted = QString::fromStdString(tag);
    int i = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it, ++i)
        if ((*it)->text(1) == wanted) {
            *index = i;
            return 0;
        }
    return UIE_BAD_INDEX; // *index untouched
}

// A top-level item succeeds with *parent set to -1; otherwise the parent's flat index is found by
// a second walk.
int GetTreeItemParent(int panel, int control, int index, int *parent)
{
    QTreeWidget *t = tree(panel, control);
    if (!t)
        return UIE_BAD_CONTROL;
    QTreeWidgetItem *item = treeItem(t, index);
    if (!item)
        return detail::refused(UIE_BAD_INDEX, "GetTreeItemParent", panel, control);
    *parent = item->parent() ? flatIndexOf(t, item->parent()) : -1;
    return 0;
}

// An item without a colour of its own reports VAL_BLACK or VAL_TRANSPARENT, the same values that
// make SetTreeItemAttribute remove the colour, so a value read can be written back.
int GetTreeItemAttribute(int panel, int control, int index, Attribute attr, int *value)
{
    QTreeWidgetItem *item = treeItem(tree(panel, control), index);
    if (!item)
        return tree(panel, control) ? detail::refused(UIE_BAD_INDEX, "GetTreeItemAttribute", panel, control)
                                    : UIE_BAD_CONTROL;
    switch (attr) {
    case ATTR_LABEL_COLOR: {
        const QVariant v = item->data(0, Qt::ForegroundRole);
        *value = v.isValid() ? detail::fromColor(v.value<QBrush>().color()) : VAL_BLACK;
        return 0;
    }
    case ATTR_LABEL_BGCOLOR: {
        const QVariant v = item->data(0, Qt::BackgroundRole);
        *value = v.isValid() ? detail::fromColor(v.value<QBrush>().color()) : VAL_TRANSPARENT;
        return 0;
    }
    // An item with no check state gives an invalid variant, which converts to 0 and reads as not
    // selected.
    case ATTR_SELECTED: *value = item->data(0, Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0; return 0;
    default: return detail::refused(UIE_BAD_VALUE, "GetTreeItemAttribute", panel, control);
    }
}

int SetTreeItemAttribute(int panel, int control, int index, Attribute attr, int value)
{
    QTreeWidget *t = tree(panel, control);
    QTreeWidgetItem *item = treeItem(t, index);
    if (!item)
        return t ? detail::refused(UIE_BAD_INDEX, "SetTreeItemAttribute", panel, control) : UIE_BAD_CONTROL;
    switch (attr) {
    case ATTR_LABEL_COLOR:
        // Black is the tree's normal text colour, which also shows it dimmed.
        if (value == VAL_BLACK)
            item->setData(0, Qt::ForegroundRole, QVariant());
        else
            item->setForeground(0, detail::toColor(value));
        return 0;
    // With the role removed, TreeLabels falls back to the tree's base colour when it picks a
    // readable text colour.
    case ATTR_LABEL_BGCOLOR:
        if (value == VAL_TRANSPARENT)
            item->setData(0, Qt::BackgroundRole, QVariant());
        else
            item->setBackground(0, detail::toColor(value));
        return 0;
    case ATTR_SELECTED:
        // The selected mark is a tick before the label, one per tree; the
        // user cannot tick or untick it, and the label's colours stay visible.
        if (value)
            for (QTreeWidgetItemIterator it(t); *it; ++it)
                if (*it != item)
                    (*it)->setData(0, Qt::CheckStateRole, QVariant());
        // An empty variant removes the tick box altogether, where Qt::Unchecked would leave an
        // empty box. Passing 0 clears this item alone and marks no other.
        item->setData(0, Qt::CheckStateRole, value ? QVariant(Qt::Checked) : QVariant());
        return 0;
    default: return detail::refused(UIE_BAD_VALUE, "SetTreeItemAttribute", panel, control);
    }
}

// Moves the keyboard position, which TreeLabels frames while the tree has focus. The tree's
// callback is bound to clicks and activation, so it does not run from here.
int SetActiveTreeItem(int panel, int control, int index)
{
    QTreeWidget *t = tree(panel, control);
    QTreeWidgetItem *item = treeItem(t, index);
    if (!item)
        return t ? detail::refused(UIE_BAD_INDEX, "SetActiveTreeItem", panel, control) : UIE_BAD_CONTROL;
    // The active item moves without touching the selected mark.
    t->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    t->scrollToItem(item);
    return 0;
}

} // namespace shell::runtime
