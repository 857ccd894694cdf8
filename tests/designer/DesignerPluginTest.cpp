// The kit's Designer plugin, through QUiLoader as Qt Designer's forms are built at run time: it
// offers every standard class, and the program's stored layout built through it is the widget
// tree the kit's own loader builds.
#include "components/form/StandardClasses.h"
#include "components/form/TForm.h"
#include "components/layout/ClassRegistry.h"
#include "components/layout/FormLoader.h"
#include "support/RowName.h"

#include <QFile>
#include <QMetaProperty>
#include <QUiLoader>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kLayout = QStringLiteral(PELQUIN_MAIN_LAYOUT);

// A form with the handlers the program's layout connects, which do nothing here.
class HandlersOnly : public components::TForm
{
    Q_OBJECT

public slots:
    void FormCreate(QObject *) {}
    void Button1Click(QObject *) {}
    void Button2Click(QObject *) {}
    void TrackBar1Change(QObject *) {}
};

// Builds the layout's own form class as a program's loader would, the rest through the plugin.
class ProgramLoader : public QUiLoader
{
public:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (className != QLatin1String("TfrmPelquinMagicMain"))
            return QUiLoader::createWidget(className, parent, name);
        auto *form = new HandlersOnly;
        form->setObjectName(name);
        form->setParent(parent);
        return form;
    }
};

QUiLoader &LoaderWithThePlugin()
{
    static ProgramLoader loader;
    static const bool once = [] {
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(PELQUIN_DESIGNER_PLUGIN_DIR));
        return true;
    }();
    static_cast<void>(once);
    return loader;
}

// What a person or a caller sees of a widget: its class, name and place, every text, number,
// switch and enumeration its class holds, and every property the layout gave it besides.
std::string Described(const QWidget &widget)
{
    // The plugin's classes only rename the kit's for Designer: the kit's own class is compared.
    const QMetaObject *kitClass = widget.metaObject();
    if (kitClass->superClass() && !QByteArray(kitClass->className()).contains("::") &&
        QByteArray(kitClass->superClass()->className()).startsWith("components::"))
        kitClass = kitClass->superClass();
    std::string text = kitClass->className();
    text += " " + widget.objectName().toStdString();
    // A component that is a window of its own places itself when it shows: its place on the
    // form is Designer's alone.
    const bool placed = !widget.isWindow();
    const QRect place = widget.geometry();
    if (placed)
        text += " at " + std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
                std::to_string(place.width()) + "x" + std::to_string(place.height());
    const QMetaObject &meta = *widget.metaObject();
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!placed && QByteArrayList{"x", "y", "width", "height"}.contains(property.name()))
            continue;
        const QVariant value = property.read(&widget);
        std::string shown;
        if (property.isEnumType())
            shown = property.enumerator().isFlag()
                        ? property.enumerator().valueToKeys(value.toInt()).toStdString()
                        : std::string(property.enumerator().valueToKey(value.toInt()));
        else if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::Int ||
                 value.typeId() == QMetaType::Bool)
            shown = value.toString().toStdString();
        else
            continue;
        text += std::string("\n  ") + property.name() + " = " + shown;
    }
    for (const QByteArray &name : widget.dynamicPropertyNames())
        text += "\n  " + name.toStdString() + " = " +
                widget.property(name.constData()).toString().toStdString();
    return text;
}

std::vector<std::string> Tree(const QWidget &root)
{
    std::vector<std::string> tree;
    for (const QWidget *child : root.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        tree.push_back(Described(*child));
    return tree;
}

TEST(DesignerPlugin, offersEveryStandardClass)
{
    const QStringList offered = LoaderWithThePlugin().availableWidgets();
    for (const char *name :
         {"TBalloonHint", "TButton", "TCheckBox", "TComboBox", "TLabel", "TLabeledEdit",
          "TLinkLabel", "TProgressBar", "TStringGrid", "TTaskDialog", "TTrackBar"})
        EXPECT_TRUE(offered.contains(QString::fromLatin1(name))) << name;
}

// The form the program's own loader builds from a layout file.
std::unique_ptr<HandlersOnly> KitFormOf(const QString &path)
{
    auto form = std::make_unique<HandlersOnly>();
    form->setObjectName(QStringLiteral("frmPelquinMagicMain"));
    components::ClassRegistry classes;
    components::RegisterStandardClasses(classes);
    components::LoadFormLayout(*form, classes, path);
    return form;
}

TEST(DesignerPlugin, buildsTheStoredLayoutAsTheKitDoes)
{
    const std::unique_ptr<HandlersOnly> kitForm = KitFormOf(kLayout);
    QFile file(kLayout);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> designed(LoaderWithThePlugin().load(&file));
    ASSERT_NE(designed, nullptr) << LoaderWithThePlugin().errorString().toStdString();

    EXPECT_EQ(Tree(*designed), Tree(*kitForm));
    EXPECT_EQ(designed->geometry().size(), kitForm->geometry().size());
    EXPECT_EQ(designed->windowTitle(), kitForm->windowTitle());
}

// As a person sees it: the labels size themselves to their texts when the form shows, and
// Designer stores the sizes they took there.
std::vector<std::string> ShownTreeOf(const QString &path)
{
    const std::unique_ptr<HandlersOnly> form = KitFormOf(path);
    form->show();
    return Tree(*form);
}

// The stored layout as Qt Designer saved it with the plugin, untouched: its own layout of the
// text, every key qualified as that Designer qualifies it, the places of the connections' labels,
// a point size of -1.
struct SavedForm
{
    const char *what;
    const char *file;
    friend void PrintTo(const SavedForm &row, std::ostream *out) { *out << row.what; }
};

class SavedByDesigner : public testing::TestWithParam<SavedForm>
{
};

TEST_P(SavedByDesigner, loadsThroughTheKitAsTheStoredLayout)
{
    const QString saved =
        QStringLiteral(PELQUIN_DESIGNER_FORMS "/") + QLatin1String(GetParam().file);
    EXPECT_EQ(ShownTreeOf(saved), ShownTreeOf(kLayout));
}

INSTANTIATE_TEST_SUITE_P(Forms, SavedByDesigner,
                         testing::Values(SavedForm{"Designer 6.4", "saved-by-designer-6.4.ui"},
                                         SavedForm{"Designer 6.8", "saved-by-designer-6.8.ui"}),
                         support::RowNamed());

} // namespace

#include "DesignerPluginTest.moc"
