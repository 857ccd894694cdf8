// Run once per language, with LANGUAGE set by ctest: the kit's own words follow the desktop's
// language, as Qt's own dialogs do in the same program, and the program's texts stay as written.

#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"

#include "pelquin/dialogs/MessageBox.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>

namespace {

class Language : public MainWindowFixture
{
protected:
    // The skip returns before the base fixture's SetUp has run, and googletest then leaves the
    // test's body out.
    void SetUp() override
    {
        // Qt reads the desktop's language from LANGUAGE on Linux; Windows keeps it among the
        // user's settings, for every program alike.
        if (QSysInfo::kernelType() == QLatin1String("winnt"))
            GTEST_SKIP() << "Windows takes the user's language from its settings, not LANGUAGE";
        MainWindowFixture::SetUp();
    }
};

// The captions are written without mnemonic ampersands, in the form ButtonBoxText() returns them.
struct Words
{
    QString ok;
    QString cancel;
};

// What Debian's Qt catalog says, written out here so that a catalog that failed to load shows.
Words ExpectedWords()
{
    const QString language = qEnvironmentVariable("LANGUAGE");
    if (language == QLatin1String("de"))
        return {QStringLiteral("OK"), QStringLiteral("Abbrechen")};
    if (language == QLatin1String("fr"))
        return {QStringLiteral("OK"), QStringLiteral("Annuler")};
    // A non-fatal failure: the caller goes on with two empty words, so its own comparisons are
    // likely to fail too.
    ADD_FAILURE() << "no words known for LANGUAGE=" << language.toStdString();
    return {};
}

// Reads the caption from a real button box that is never shown, so it is whatever Qt's loaded
// catalog gives. The mnemonic ampersand is taken out because it is not part of the word.
QString ButtonBoxText(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox box(which);
    return box.button(which)->text().remove(QLatin1Char('&'));
}

QString MessageBoxDetailsText()
{
    // QMessageBox adds its details button only once it has a detailed text. That button is found
    // by its action role, as its caption is the very thing asked for; without one the result is
    // empty.
    QMessageBox box;
    box.setDetailedText(QStringLiteral("details"));
    for (QAbstractButton *button : box.findChildren<QAbstractButton *>())
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            return button->text();
    return {};
}

TEST_F(Language, theTaskDialogSpeaksItButTheProgramsTextsStayAsWritten)
{
    const Words words = ExpectedWords();
    // Checked first and fatally: if Qt itself does not speak the language, the comparisons with
    // the kit's dialog below would say nothing about the kit.
    ASSERT_EQ(ButtonBoxText(QDialogButtonBox::Cancel), words.cancel)
        << "Qt's own dialogs do not speak it: is the catalog installed?";
    EXPECT_EQ(form().Button1->text(), QStringLiteral("Add Strings"));
    EXPECT_EQ(form().Button2->text(), QStringLiteral("Task Dialog"));

    QStringList buttons;
    QString expander;
    ModalWatcher watcher([&](QWidget *dialog) {
        // The captions are copied while the dialog is open, before Escape closes it; the checks
        // run after the click has returned.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            buttons << button->text();
        expander = dialog->findChild<QToolButton *>()->text();
        MainWindowFixture::SaveScreenshot(*dialog, QStringLiteral("task-dialog-") +
                                                       qEnvironmentVariable("LANGUAGE"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    ASSERT_EQ(watcher.seen().size(), 1u);
    // The list also fixes the order, and the captions are compared unstripped, so an ampersand in
    // either would fail.
    EXPECT_EQ(buttons, (QStringList{words.ok, words.cancel}));
    EXPECT_EQ(expander, QStringLiteral("Details"));
}

TEST(LanguageOfTheKit, anExpanderWithoutCaptionAndTheNoticeSayWhatQtSays)
{
    pelquin::TTaskDialog dialog;
    // Only the expanded text is set, no caption for its button, so the word on the expander has to
    // come from the kit.
    dialog.setExpandedText(QStringLiteral("more"));
    auto *expander = dialog.findChild<QToolButton *>();
    ASSERT_NE(expander, nullptr);
    EXPECT_EQ(expander->text(), MessageBoxDetailsText());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(expander);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << "a screen reader hears nothing";

    QString noticeButton;
    ModalWatcher watcher([&](QWidget *box) {
        // Stripped just as ButtonBoxText() does it, so that both sides compare as plain words.
        noticeButton = box->findChild<QPushButton *>()->text().remove(QLatin1Char('&'));
        QTest::keyClick(box, Qt::Key_Return);
    });
    pelquin::ShowMessageBox(QStringLiteral("text"), QStringLiteral("caption"),
                            QMessageBox::Information, nullptr);
    EXPECT_EQ(noticeButton, ButtonBoxText(QDialogButtonBox::Ok));
    EXPECT_EQ(noticeButton, ExpectedWords().ok);
}

} // namespace
