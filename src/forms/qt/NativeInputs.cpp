// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/qt/NativeInputs.h"

#include "forms/Control.h"
#include "forms/DirListBox.h"
#include "forms/DriveListBox.h"
#include "forms/FileListBox.h"
#include "forms/PaintSupport.h"
#include "forms/RichText.h"
#include "forms/TextBox.h"
#include "forms/Window.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

namespace corvandel::forms::qt {

namespace {

// Hands the focus that the user gives a native input to its model control, which may refuse it
// (the box losing it keeps it); the next sync then gives the focus back.
class FocusRelay : public QObject
{
public:
    // detachNativeInput finds the relay by this name among the direct children of the input.
    static constexpr const char* kName = "corvandelFocusRelay";

    FocusRelay(Control& control, QObject* parent)
        : QObject(parent)
        , m_control(control)
    {
        setObjectName(kName);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The check on the model stops an echo: when syncFocus gives the input the focus, the
        // control already has it and is not asked again.
        if (event->type() == QEvent::FocusIn && !m_control.hasFocus()) {
            m_control.setFocus();
        }
        return false;
    }

private:
    Control& m_control;
};

// The user's caret and selection, kept in the model.
void copySelection(const QLineEdit& edit, TextBox& box)
{
    // Without a selection selectionStart() is -1, so the caret gives the start. In "hello" with
    // "ell" selected the model gets 1 and 3; with the caret at the end, 5 and 0.
    if (edit.hasSelectedText()) {
        box.setSelStart(edit.selectionStart());
        box.setSelLength(edit.selectionLength());
    } else {
        box.setSelStart(edit.cursorPosition());
        box.setSelLength(0);
    }
}

// Leaves an edit that already agrees untouched: setSelection puts the caret at the end of the
// selection, which would turn round one that the user is extending backwards.
void syncSelection(const TextBox& box, QLineEdit& edit)
{
    const bool same = box.selLength() == 0
        ? !edit.hasSelectedText() && edit.cursorPosition() == box.selStart()
        : edit.selectionStart() == box.selStart() && edit.selectionLength() == box.selLength();
    if (same) {
        return;
    }
    if (box.selLength() == 0) {
        edit.setCursorPosition(box.selStart());
    } else {
        edit.setSelection(box.selStart(), box.selLength());
    }
}

void syncFocus(const Control& control, QWidget& native)
{
    if (control.hasFocus() && !native.hasFocus() && native.isVisible()) {
        native.setFocus();
    } else if (!control.hasFocus() && native.hasFocus()) {
        // This also undoes a focus that the control refused when FocusRelay offered it.
        native.clearFocus();
    }
}

QStringList toStringList(const std::vector<std::string>& items)
{
    QStringList list;
    for (const std::string& item : items) {
        list.push_back(QString::fromStdString(item));
    }
    return list;
}

QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items.push_back(list.item(i)->text());
    }
    return items;
}

QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items.push_back(combo.itemText(i));
    }
    return items;
}

void setColours(QWidget& native, Colour fore, Colour back)
{
    QPalette palette = native.palette();
    palette.setColor(QPalette::Text, toQColor(fore));
    palette.setColor(QPalette::Base, toQColor(back));
    native.setPalette(palette);
}

// The signals are blocked because clear() moves the current row to -1, which createList's
// connection would pass to setListIndex, losing the choice before it is read below.
void syncList(const ListBox& model, QListWidget& list)
{
    const QSignalBlocker blocker(list);
    const QStringList items = toStringList(model.items());
    if (itemsOf(list) != items) {
        list.clear();
        list.addItems(items);
    }
    // After a refill the current row differs from the model's choice, so this restores it; -1
    // leaves no row current.
    if (list.currentRow() != model.listIndex()) {
        list.setCurrentRow(model.listIndex());
    }
    list.setFont(toQFont(model.font()));
    setColours(list, model.foreColor(), model.backColor());
}

QWidget* createList(ListBox& model, QWidget* parent)
{
    auto* list = new QListWidget(parent); // Qt-parented: the window widget frees it
    // The list is the connection's context, so the connection ends with the widget. The model is
    // held by reference: if it goes first, detachNativeInput must cut this before.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [&model](int row) {
        model.setListIndex(row);
    });
    if (auto* folders = dynamic_cast<DirListBox*>(&model)) {
        QObject::connect(list, &QListWidget::itemDoubleClicked, list, [folders] {
            folders->performDoubleClick();
        });
    }
    return list;
}

} // namespace

bool hasNativeInput(const Control& control)
{
    return dynamic_cast<const TextBox*>(&control) != nullptr
        || dynamic_cast<const RichText*>(&control) != nullptr
        || dynamic_cast<const ListBox*>(&control) != nullptr;
}

QWidget* createNativeInput(Control& control, QWidget* parent)
{
    if (auto* box = dynamic_cast<TextBox*>(&control)) {
        // The kind of widget is settled here, once; syncNativeInput goes by the widget's class,
        // not by this flag.
        if (box->multiLine()) {
            auto* edit = new QPlainTextEdit(parent); // Qt-parented: the window widget frees it
            // Unlike textEdited below, textChanged also fires when code sets the text, so
            // syncNativeInput blocks signals around its own change.
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [box, edit] {
                box->setText(edit->toPlainText().toStdString());
            });
            edit->installEventFilter(new FocusRelay(*box, edit)); // Qt-parented to the edit
            return edit;
        }
        auto* edit = new QLineEdit(parent); // Qt-parented: the window widget frees it
        // The text goes to the model before the caret, so that the position refers to the text it
        // was typed into.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [box, edit](const QString& text) {
            box->setText(text.toStdString());
            copySelection(*edit, *box);
        });
        QObject::connect(
            edit, &QLineEdit::selectionChanged, edit, [box, edit] { copySelection(*edit, *box); });
        // A caret that moves with nothing selected sends no selectionChanged, so both signals are
        // needed.
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [box, edit] {
            copySelection(*edit, *box);
        });
        edit->installEventFilter(new FocusRelay(*box, edit)); // Qt-parented to the edit
        return edit;
    }
    // Nothing is connected and no relay is installed: rich text flows from the model to the view
    // only, and syncNativeInput leaves its focus alone.
    if (dynamic_cast<RichText*>(&control) != nullptr) {
        auto* view = new QPlainTextEdit(parent); // Qt-parented: the window widget frees it
        view->setReadOnly(true);
        return view;
    }
    // Tested before ListBox, so a drive box gets a combo even if it is a ListBox too.
    // syncNativeInput must test in the same order, as its static casts rely on the class chosen
    // here.
    if (auto* drives = dynamic_cast<DriveListBox*>(&control)) {
        auto* combo = new QComboBox(parent); // Qt-parented: the window widget frees it
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [drives](int index) {
            drives->setListIndex(index);
        });
        return combo;
    }
    if (auto* list = dynamic_cast<ListBox*>(&control)) {
        QWidget* native = createList(*list, parent);
        native->installEventFilter(new FocusRelay(*list, native)); // Qt-parented to the list
        return native;
    }
    return nullptr;
}

// The connections and the relay hold bare pointers or references to the control, so this must run
// while the control still exists. Inputs made without a relay only lose their connections.
void detachNativeInput(QWidget& native)
{
    native.disconnect();
    if (QObject* relay =
            native.findChild<QObject*>(FocusRelay::kName, Qt::FindDirectChildrenOnly)) {
        // Taken off at once, so that no later event reaches the control; freed later, as this may
        // run from inside the relay's own setFocus call.
        native.removeEventFilter(relay);
        relay->deleteLater();
    }
}

void syncNativeInput(const Control& control, QWidget& native)
{
    const Point at = control.positionInWindow();
    const int x = at.x.pixels().value;
    const int y = at.y.pixels().value;
    // The size is the difference of converted edges, so that neighbours meet without a gap. If
    // fractions were dropped, a left of 10.6 and a width of 10.6 would give edges 10 and 21: 11
    // pixels, not 10.
    native.setGeometry(x,
        y,
        (at.x + control.width()).pixels().value - x,
        (at.y + control.height()).pixels().value - y);
    // Set before syncFocus runs, which gives the focus only to a visible input.
    native.setVisible(control.shown());
    native.setEnabled(control.receivesInput());
    native.setToolTip(QString::fromStdString(control.toolTipText()));

    if (const auto* box = dynamic_cast<const TextBox*>(&control)) {
        const QString text = QString::fromStdString(box->text());
        if (auto* edit = dynamic_cast<QLineEdit*>(&native)) {
            // setText moves the caret to the end; unblocked, cursorPositionChanged would write
            // that into the model before syncSelection reads the model's own position.
            const QSignalBlocker blocker(edit);
            // Setting equal text again would also throw away the user's undo history at each sync.
            if (edit->text() != text) {
                edit->setText(text);
            }
            edit->setReadOnly(box->locked());
            // A maxLength of 0 or less sets no limit of its own; 32767 is QLineEdit's default.
            edit->setMaxLength(box->maxLength() > 0 ? box->maxLength() : 32767);
            syncSelection(*box, *edit);
        } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(&native)) {
            const QSignalBlocker blocker(multi);
            if (multi->toPlainText() != text) {
                multi->setPlainText(text);
            }
            multi->setReadOnly(box->locked());
        }
        native.setFont(toQFont(box->font()));
        setColours(native, box->foreColor(), box->backColor());
        syncFocus(control, native);
        return;
    }
    if (const auto* rich = dynamic_cast<const RichText*>(&control)) {
        auto& view = static_cast<QPlainTextEdit&>(native);
        const QString text = QString::fromStdString(rich->text());
        if (view.toPlainText() != text) {
            view.setPlainText(text);
        }
        view.setFont(toQFont(rich->font()));
        setColours(view, rich->foreColor(), rich->backColor());
        return;
    }
    if (const auto* drives = dynamic_cast<const DriveListBox*>(&control)) {
        auto& combo = static_cast<QComboBox&>(native);
        // Adding items to an empty combo makes the first one current; unblocked, that index 0
        // would reach the model as a choice before its own index is applied below.
        const QSignalBlocker blocker(combo);
        const QStringList items = toStringList(drives->items());
        if (itemsOf(combo) != items) {
            combo.clear();
            combo.addItems(items);
        }
        combo.setCurrentIndex(drives->listIndex());
        combo.setFont(toQFont(drives->font()));
        return;
    }
    if (const auto* list = dynamic_cast<const ListBox*>(&control)) {
        syncList(*list, static_cast<QListWidget&>(native));
        syncFocus(control, native);
    }
}

} // namespace corvandel::forms::qt
