// SPDX-License-Identifier: MIT
// Qt's own texts in Italian whatever the locale: the file dialog, its buttons,
// a text box's context menu.
#include "aiuti.h"

#include "ui/base/casella.h"
#include "ui/base/griglia.h"
#include "ui/form_calc.h"
#include "ui/lingua.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// A menu's entries as read: without the mnemonic mark and the shortcut.
QStringList Voci(const QMenu& menu) {
    // For example, "&Copia\tCtrl+C" becomes "Copia". Separators are left out.
    QStringList voci;
    for (const QAction* azione : menu.actions())
        if (!azione->isSeparator()) voci << azione->text().section(u'\t', 0, 0).remove(u'&');
    return voci;
}

} // namespace

class ProvaLingua : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void dialogoApri();
    void menuCasella();
};

void ProvaLingua::initTestCase() {
    TaciPiattaforma();
    // QSKIP in initTestCase skips every test in the class, because the Italian texts cannot appear
    // without the translation file.
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(cartella + QStringLiteral("/qtbase_it.qm")))
        QSKIP("Qt's Italian translation is not installed (qt6-translations-l10n).");
    // The test requires InstallaItaliano to report success before any window is built.
    QVERIFY(Lingua::InstallaItaliano());
}

// Ctrl+O: Qt's file dialog (its own offscreen, there being no desktop's).
void ProvaLingua::dialogoApri() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    Dimensioni(calc, QStringLiteral("1"), QStringLiteral("1"));
    CliccaCella(*calc.Matrice, 1, 1);
    QTest::keyClick(calc.Matrice, Qt::Key_O, Qt::ControlModifier);
    auto* dialogo = calc.findChild<QFileDialog*>(QStringLiteral("DialogoApri"));
    QVERIFY(dialogo && dialogo->isVisible());
    // The label is looked up by the object name that Qt's own file dialog gives it.
    auto* cerca = dialogo->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(cerca);
    QCOMPARE(cerca->text(), QStringLiteral("Cerca in:"));
    auto* pulsanti = dialogo->findChild<QDialogButtonBox*>();
    QVERIFY(pulsanti);
    QCOMPARE(pulsanti->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    // The dialog is closed so it does not outlive the test.
    dialogo->reject();
}

void ProvaLingua::menuCasella() {
    Esecuzione e;
    FormCalc& calc = ApriCalc(e);
    // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(calc.TxtM->createStandardContextMenu());
    const QStringList voci = Voci(*menu);
    for (const char* voce : {"Copia", "Incolla", "Seleziona tutto"})
        QVERIFY2(voci.contains(QString::fromUtf8(voce)), qPrintable(voci.join(u'|')));
}

// QTEST_MAIN runs initTestCase first, so a missing translation skips both tests.
QTEST_MAIN(ProvaLingua)
#include "tst_lingua.moc"
