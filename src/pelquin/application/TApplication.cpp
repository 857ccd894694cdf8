#include "TApplication.h"
#include "TApplication_p.h"

#include "pelquin/dialogs/MessageBox.h"
#include "pelquin/runtime/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <cmath>
#include <cstdio>

namespace pelquin {

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv, CommandLine commandLine)
    : d(std::make_unique<TApplicationPrivate>())
{
    if (commandLine == CommandLine::Ignored) {
        d->ownArgv[0] = argc > 0 ? argv[0] : nullptr;
        d->ownArgc = d->ownArgv[0] ? 1 : 0;
        d->qt = std::make_unique<QApplication>(d->ownArgc, d->ownArgv);
    } else {
        d->qt = std::make_unique<QApplication>(argc, argv);
    }
    LoadTranslations();
    // The running program's own file, which neither a link to it nor another argv[0] changes.
    d->title = TitleFromExecutable(QCoreApplication::applicationFilePath());
    Application = this;
    SetErrorReport([this](const std::exception &error) { HandleException(error); });
    LoadIcon();
}

void TApplication::LoadTranslations()
{
    // Qt's own catalog already holds the kit's standard words, as QDialogButtonBox shows them.
    auto *translator = new QTranslator(d->qt.get());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void TApplication::LoadIcon()
{
    // The program puts its icon images under :/MAINICON as bare square RGBA rows, which load
    // without the image decoders (whose plugin scan costs start-up time); every window shows them.
    QIcon icon;
    for (const QFileInfo &image : QDir(QStringLiteral(":/MAINICON")).entryInfoList(QDir::Files)) {
        QFile file(image.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pixels = file.readAll();
        const int side = static_cast<int>(std::lround(std::sqrt(pixels.size() / 4.0)));
        if (side == 0 || static_cast<qsizetype>(side) * side * 4 != pixels.size())
            continue;
        const QImage rows(reinterpret_cast<const uchar *>(pixels.constData()), side, side, side * 4,
                          QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(rows));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

TApplication::~TApplication()
{
    for (const QPointer<TForm> &form : d->forms)
        delete form.data();
    SetErrorReport({});
    Application = nullptr;
}

QString TApplication::Title() const
{
    return d->title;
}

bool TApplication::MainFormOnTaskBar() const
{
    return d->mainFormOnTaskBar;
}

void TApplication::setMainFormOnTaskBar(bool onTaskBar)
{
    d->mainFormOnTaskBar = onTaskBar;
}

TForm *TApplication::MainForm() const
{
    return d->mainForm;
}

QString TApplication::TitleFromExecutable(const QString &programPath)
{
    QString name = QFileInfo(programPath).fileName();
    if (const auto dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::Adopt(TForm *form)
{
    d->forms.emplace_back(form);
    if (!d->mainForm)
        d->mainForm = form;
}

int TApplication::Run()
{
    if (!d->mainForm)
        return 0;
    d->mainForm->show();
    return QApplication::exec();
}

QString TApplication::ErrorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void TApplication::HandleException(const std::exception &error) const
{
    // Said on standard error as well, so that a terminal or a log keeps what went wrong.
    std::fprintf(stderr, "%s: %s\n", d->title.toLocal8Bit().constData(), error.what());
    std::fflush(stderr);
    // The report belongs to the program as a whole: it stands above the main window, once that
    // has shown.
    QWidget *mainWindow = d->mainForm && d->mainForm->isVisible() ? d->mainForm.data() : nullptr;
    ShowMessageBox(ErrorReportText(QString::fromUtf8(error.what())), d->title,
                   QMessageBox::Critical, mainWindow);
}

} // namespace pelquin
