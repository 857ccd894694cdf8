#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The warnings a test means to provoke, taken while it lives instead of failing the test as the
// test main fails it on any other; every other message goes on as before.
class CapturedWarnings
{
public:
    CapturedWarnings() : m_previous(qInstallMessageHandler(Capture)) { Current() = this; }
    ~CapturedWarnings()
    {
        qInstallMessageHandler(m_previous);
        Current() = nullptr;
    }
    CapturedWarnings(const CapturedWarnings &) = delete;
    CapturedWarnings &operator=(const CapturedWarnings &) = delete;

    const QStringList &messages() const { return m_messages; }

private:
    static CapturedWarnings *&Current()
    {
        static CapturedWarnings *current = nullptr;
        return current;
    }
    static void Capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            Current()->m_messages.append(message);
        else if (Current()->m_previous)
            Current()->m_previous(type, context, message);
    }

    QtMessageHandler m_previous;
    QStringList m_messages;
};
