// The yardstick for start-up: the same eleven controls as the program's window, as plain Qt
// widgets built in code, and nothing else.
#include "FirstPaint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QWidget>

int main(int, char *argv[])
{
    int argc = 1;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pelquin Magic!"));
    window.resize(508, 349);

    (new QPushButton(QStringLiteral("Add Strings"), &window))->setGeometry(422, 8, 78, 25);
    (new QCheckBox(QStringLiteral("A nifty but useless checkbox"), &window))
        ->setGeometry(24, 16, 177, 17);
    auto *combo = new QComboBox(&window);
    combo->setGeometry(296, 10, 123, 21);
    combo->addItems({QStringLiteral("days this year"), QStringLiteral("weeks this year"),
                     QStringLiteral("week number"), QStringLiteral("milliseconds today"),
                     QStringLiteral("random number"), QStringLiteral("dupe string"),
                     QStringLiteral("checkbox status")});
    auto *progress = new QProgressBar(&window);
    progress->setGeometry(0, 332, 508, 17);
    progress->setValue(20);
    auto *slider = new QSlider(Qt::Horizontal, &window);
    slider->setGeometry(128, 260, 150, 45);
    slider->setRange(0, 10);
    slider->setValue(2);
    slider->setTickPosition(QSlider::TicksBelow);
    (new QPushButton(QStringLiteral("Task Dialog"), &window))->setGeometry(24, 204, 75, 25);
    (new QLineEdit(&window))->setGeometry(24, 104, 121, 21);
    (new QLabel(QStringLiteral("asdfasdadsf"), &window))->move(24, 128);
    auto *grid = new QTableWidget(2, 1, &window);
    grid->setGeometry(296, 39, 204, 279);
    auto *link = new QLabel(QStringLiteral("click to launch <a href=\"https://tolvane.example/\">"
                                           "tolvane Concepts</a>"),
                            &window);
    link->move(115, 152);
    (new QLabel(QStringLiteral("Label1"), &window))->move(96, 65);

    FirstPaint firstPaint(window);
    window.show();
    return application.exec();
}
