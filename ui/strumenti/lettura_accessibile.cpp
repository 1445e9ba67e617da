// SPDX-License-Identifier: MIT
// What a screen reader reads of a rich read-only text: its words, no marks.
#include "ui/strumenti/lettura_accessibile.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace LetturaAccessibile {

namespace {

// Property name that marks a QTextEdit for this reading. Registra sets it and Fabbrica checks it.
constexpr const char* chiave = "letturaSenzaSegni";

// One object serves both the widget interface and the text interface of a marked QTextEdit.
class Lettura : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit Lettura(QTextEdit* testo) : QAccessibleWidget(testo, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        // Asked for the text interface, it hands back itself, so a reader reaches the text
        // overrides below.
        if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QString text(QAccessible::Text tipo) const override {
        // The value is the plain text. Name, description and the rest fall back to the widget's
        // defaults.
        return tipo == QAccessible::Value ? Testo().toPlainText() : QAccessibleWidget::text(tipo);
    }
    // editable is always the opposite of the widget's readOnly, and the text is always reported as
    // selectable.
    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.readOnly = Testo().isReadOnly();
        stato.editable = !stato.readOnly;
        stato.selectableText = true;
        return stato;
    }

    QString text(int inizio, int fine) const override {
        QTextCursor c = Cursore(inizio);
        c.setPosition(fine, QTextCursor::KeepAnchor);
        QString t = c.selectedText();
        // Each mark becomes exactly one '\n', so the result keeps the range's length. For example,
        // two table cells read as two lines.
        for (QChar& ch : t)
            switch (ch.unicode()) {
            case 0xFDD0: // a frame or table cell begins
            case 0xFDD1: // and ends
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
                ch = u'\n';
                break;
            default:
                break;
            }
        return t;
    }
    // The caret's last place in the document, which is the count a reader is given.
    int characterCount() const override {
        QTextCursor c = Cursore(0);
        c.movePosition(QTextCursor::End);
        return c.position();
    }
    int cursorPosition() const override { return Testo().textCursor().position(); }
    void setCursorPosition(int posizione) override { Testo().setTextCursor(Cursore(posizione)); }

    // There is only selection 0, and only while the caret holds one. Any other index, or no
    // selection, gives 0 and 0.
    void selection(int indice, int* inizio, int* fine) const override {
        const QTextCursor c = Testo().textCursor();
        const bool presa = indice == 0 && c.hasSelection();
        *inizio = presa ? c.selectionStart() : 0;
        *fine = presa ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return Testo().textCursor().hasSelection() ? 1 : 0; }
    // A QTextEdit holds one selection, so adding one replaces whatever was selected.
    void addSelection(int inizio, int fine) override { setSelection(0, inizio, fine); }
    void removeSelection(int) override {
        QTextCursor c = Testo().textCursor();
        c.clearSelection();
        Testo().setTextCursor(c);
    }
    void setSelection(int, int inizio, int fine) override {
        QTextCursor c = Cursore(inizio);
        c.setPosition(fine, QTextCursor::KeepAnchor);
        Testo().setTextCursor(c);
    }

    // From the caret's place before the character to the one after it.
    QRect characterRect(int posizione) const override {
        const QRect prima = Testo().cursorRect(Cursore(posizione));
        const QRect dopo = Testo().cursorRect(Cursore(posizione + 1));
        QRect r = prima;
        // The right edge is pulled in to just before the next caret only when that caret is on the
        // same line and to the right. At a line's end or a wrap, the caret's own rectangle is
        // kept.
        if (dopo.top() == prima.top() && dopo.left() > prima.left()) r.setRight(dopo.left() - 1);
        return {Testo().viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& punto) const override {
        return Testo().cursorForPosition(Testo().viewport()->mapFromGlobal(punto)).position();
    }
    void scrollToSubstring(int inizio, int) override {
        const QRect r = Testo().cursorRect(Cursore(inizio));
        QScrollBar* barra = Testo().verticalScrollBar();
        // Scrolls only vertically, and only when the caret's rectangle lies outside the viewport.
        // r.top() is relative to the viewport, so adding it brings that line to the top.
        if (!Testo().viewport()->rect().contains(r)) barra->setValue(barra->value() + r.top());
    }
    // No formatting is reported: one empty run covers the whole text.
    QString attributes(int, int* inizio, int* fine) const override {
        *inizio = 0;
        *fine = characterCount();
        return {};
    }

  private:
    // Fabbrica builds a Lettura only for a QTextEdit, so the cast matches the widget given to the
    // constructor.
    QTextEdit& Testo() const { return *static_cast<QTextEdit*>(widget()); }
    QTextCursor Cursore(int posizione) const {
        QTextCursor c(Testo().document());
        c.setPosition(
            std::clamp(posizione, 0, std::max(0, Testo().document()->characterCount() - 1)));
        return c;
    }
};

QAccessibleInterface* Fabbrica(const QString&, QObject* oggetto) {
    auto* testo = qobject_cast<QTextEdit*>(oggetto);
    // Unmarked objects get nullptr, so Qt turns to its other factories.
    return testo && testo->property(chiave).toBool() ? new Lettura(testo) : nullptr;
}

} // namespace

void Registra(QTextEdit& testo) {
    // The factory is installed once per process, on the first call. Later calls only mark their
    // widget.
    [[maybe_unused]] static const bool fatto = [] {
        QAccessible::installFactory(&Fabbrica);
        return true;
    }();
    testo.setProperty(chiave, true);
}

} // namespace LetturaAccessibile
