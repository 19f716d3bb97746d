// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader walks each window's accessible tree; every control on the
// way must be announced in German by a name (its caption or its role), or, for
// a label that only shows a live text, by the description of its role.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "windowset.h"

namespace {

using Accessibility = windowtest::WindowSetTest;

// Parts that only lay out or hold other controls, which a reader passes over.
bool isContainer(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Client:
        case QAccessible::Pane:
        case QAccessible::Window:
        case QAccessible::Dialog:
        case QAccessible::Border:
        case QAccessible::Separator:
            return true;
        default:
            return false;
    }
}

void collectUnannounced(QAccessibleInterface* node, const QString& path, QStringList& unannounced) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible) continue;
        const QString name = child->text(QAccessible::Name);
        const QString description = child->text(QAccessible::Description);
        QString where = path + " > " + QString::number(child->role(), 16);
        if (child->object()) where += " " + child->object()->objectName();
        if (!isContainer(child->role()) && name.trimmed().isEmpty() &&
            description.trimmed().isEmpty())
            unannounced << where;
        collectUnannounced(child, where, unannounced);
    }
}

TEST_F(Accessibility, EveryControlOfEveryWindowIsAnnounced) {
    QWidget* const windows[] = {MainProgram,       AboutBox,       Hilfe,   anderefunktionen,
                                anderefunktionen2, anderepolynome, optionen};
    for (QWidget* window : windows) {
        window->show();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(root, nullptr) << window->windowTitle().toStdString();
        EXPECT_FALSE(root->text(QAccessible::Name).isEmpty())
            << window->windowTitle().toStdString();
        QStringList unannounced;
        collectUnannounced(root, window->windowTitle(), unannounced);
        EXPECT_TRUE(unannounced.isEmpty()) << unannounced.join('\n').toStdString();
        window->hide();
    }
}

}  // namespace
