#pragma once

#include <QApplication>
#include <QString>
#include <QStyle>

// Runs the application in Qt's classic "windows" style, which turns visual styles off, for the
// life of the object; declare it before the windows it should apply to.
class ClassicStyle
{
public:
    ClassicStyle() : m_previous(QApplication::style()->name())
    {
        QApplication::setStyle(QStringLiteral("windows"));
    }
    ~ClassicStyle() { QApplication::setStyle(m_previous); }
    ClassicStyle(const ClassicStyle &) = delete;
    ClassicStyle &operator=(const ClassicStyle &) = delete;

private:
    QString m_previous;
};
