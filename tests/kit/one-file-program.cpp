// A program of one file built with pkg-config alone: a form made in code whose default button
// Enter clicks, shown modally. It prints what the form closed with and succeeds only with OK.
#include "pelquin/application/TApplication.h"
#include "pelquin/controls/TButton.h"
#include "pelquin/core/ModalResult.h"
#include "pelquin/form/TForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    pelquin::TApplication application(argc, argv);
    pelquin::TForm form;
    form.resize(200, 80);
    auto *ok = new pelquin::TButton(&form);
    ok->setText(QStringLiteral("OK"));
    ok->setModalResult(pelquin::mrOk);
    ok->setDefault(true);
    QTimer::singleShot(0, &form, [&form] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &enter);
    });
    const int result = form.ShowModal();
    std::printf("closed with %d\n", result);
    return result == pelquin::mrOk ? 0 : 1;
}
