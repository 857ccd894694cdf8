// The kit's Designer plugin, through QUiLoader as Qt Designer's forms are built at run time: it
// offers every standard class, and the program's stored layout built through it is the widget
// tree the kit's own loader builds. A form Designer saved with the plugin is the same tree built
// three ways: by the kit's loader, by QUiLoader, and by the code uic wrote for it.
#include "pelquin/form/StandardClasses.h"
#include "pelquin/form/TForm.h"
#include "pelquin/formbuilder/ClassRegistry.h"
#include "pelquin/formbuilder/FormLoader_p.h"
#include "support/RowName.h"
#include "ui_frmSettings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMetaProperty>
#include <QSpacerItem>
#include <QTest>
#include <QUiLoader>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kLayout = QStringLiteral(PELQUIN_MAIN_LAYOUT);

// A form with the handlers the program's layout connects, which do nothing here.
class HandlersOnly : public pelquin::TForm
{
    Q_OBJECT

public slots:
    void FormCreate(QObject *) {}
    void Button1Click(QObject *) {}
    void Button2Click(QObject *) {}
    void TrackBar1Change(QObject *) {}
};

// Builds the layout's own form class as a program's loader would, the rest through the plugin.
// The program's layout, as every form of 2.0, names the kit's classes without their namespace,
// where the plugin offers them as uic needs them.
class ProgramLoader : public QUiLoader
{
public:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (className == QLatin1String("TfrmPelquinMagicMain")) {
            auto *form = new HandlersOnly;
            form->setObjectName(name);
            form->setParent(parent);
            return form;
        }
        const bool kitClass = className.startsWith(QLatin1Char('T'));
        return QUiLoader::createWidget(
            kitClass ? QStringLiteral("pelquin::") + className : className, parent, name);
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
    std::string text = widget.metaObject()->className();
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
          "TLinkLabel", "TProgressBar", "TStringGrid", "TTaskDialog", "TTrackBar", "TForm"})
        EXPECT_TRUE(offered.contains(QStringLiteral("pelquin::") + QLatin1String(name))) << name;
}

// Designer edits a form on its canvas: the plugin makes it a widget there, not a window.
TEST(DesignerPlugin, makesTheFormAWidgetOnTheCanvas)
{
    QWidget canvas;
    const std::unique_ptr<QWidget> form(LoaderWithThePlugin().createWidget(
        QStringLiteral("pelquin::TForm"), &canvas, QStringLiteral("Form")));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->inherits("pelquin::TForm")) << form->metaObject()->className();
    EXPECT_FALSE(form->isWindow());
}

// The form the program's own loader builds from a layout file.
std::unique_ptr<HandlersOnly> KitFormOf(const QString &path)
{
    auto form = std::make_unique<HandlersOnly>();
    form->setObjectName(QStringLiteral("frmPelquinMagicMain"));
    pelquin::ClassRegistry classes;
    pelquin::RegisterStandardClasses(classes);
    pelquin::LoadFormLayout(*form, classes, path);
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

// A form laid out in Designer with the plugin: kit controls in nested Qt layouts, with spacers,
// and a drop-down list with items.
class LaidOutInDesigner : public testing::TestWithParam<SavedForm>
{
};

class LaidOutForm : public pelquin::TForm
{
public:
    explicit LaidOutForm(const QString &path)
    {
        pelquin::RegisterStandardClasses(Classes());
        LoadLayout(path);
    }
};

// A Qt layout and everything it places, nested layouts indented.
void DescribeLayout(const QLayout &layout, const std::string &indent, std::string &text)
{
    const QMargins margins = layout.contentsMargins();
    text += "\n" + indent + layout.metaObject()->className() + " " +
            layout.objectName().toStdString() + " margins " + std::to_string(margins.left()) + "," +
            std::to_string(margins.top()) + "," + std::to_string(margins.right()) + "," +
            std::to_string(margins.bottom()) + " spacing " + std::to_string(layout.spacing());
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem *item = layout.itemAt(i);
        if (QLayout *inner = item->layout()) {
            DescribeLayout(*inner, indent + "  ", text);
        } else if (QWidget *widget = item->widget()) {
            text += "\n" + indent + "  " + widget->objectName().toStdString();
        } else if (QSpacerItem *spacer = item->spacerItem()) {
            const QRect place = spacer->geometry();
            text += "\n" + indent + "  spacer " + std::to_string(spacer->sizeHint().width()) + "x" +
                    std::to_string(spacer->sizeHint().height()) + " at " +
                    std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
                    std::to_string(place.width()) + "x" + std::to_string(place.height());
        }
    }
}

// Every control of the form as Described() shows it, with its items if it is a list, and every
// layout with what it places.
std::vector<std::string> WholeTree(const QWidget &root)
{
    std::vector<std::string> tree;
    for (const QWidget *child : root.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        std::string text = Described(*child);
        if (const auto *list = qobject_cast<const QComboBox *>(child))
            for (int i = 0; i < list->count(); ++i)
                text += "\n  item " + list->itemText(i).toStdString();
        tree.push_back(text);
    }
    std::string layouts;
    if (root.layout())
        DescribeLayout(*root.layout(), "", layouts);
    tree.push_back(layouts);
    return tree;
}

struct Shown
{
    std::vector<std::string> tree;
    QImage look;
};

// The form as the active window: its tree, and its pixels, which are also saved under the build's
// screenshots folder as `name`.png for a person to look at.
Shown ShowAndLook(QWidget &form, const std::string &name)
{
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    Shown shown{WholeTree(form), form.grab().toImage()};
    form.hide();
    QDir().mkpath(QStringLiteral(PELQUIN_SCREENSHOT_DIR));
    EXPECT_TRUE(shown.look.save(
        QStringLiteral(PELQUIN_SCREENSHOT_DIR "/%1.png").arg(QString::fromStdString(name))));
    return shown;
}

TEST_P(LaidOutInDesigner, buildsWhatQUiLoaderBuildsWithThePlugin)
{
    const QString saved =
        QStringLiteral(PELQUIN_DESIGNER_FORMS "/") + QLatin1String(GetParam().file);
    LaidOutForm kitForm(saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> designed(LoaderWithThePlugin().load(&file));
    ASSERT_NE(designed, nullptr) << LoaderWithThePlugin().errorString().toStdString();
    // One at a time, each the active window while it is looked at.
    const std::string name = support::RowName(GetParam().what);
    const Shown kit = ShowAndLook(kitForm, "laid-out-" + name + "-kit");
    const Shown qt = ShowAndLook(*designed, "laid-out-" + name + "-quiloader");
    const std::vector<std::string> &tree = kit.tree;
    EXPECT_EQ(qt.tree, tree);
    EXPECT_TRUE(qt.look == kit.look) << "the two look different";
    EXPECT_EQ(designed->size(), kitForm.size());
    EXPECT_EQ(kitForm.size(), QSize(320, 240));
    // What the comparison stands on, so that two empty trees cannot pass it.
    std::string whole;
    for (const std::string &part : tree)
        whole += part + "\n";
    EXPECT_EQ(tree.size(), 8u) << whole;
    for (const char *expected : {"item Plums", "currentText = Pears", "QGridLayout gridLayout",
                                 "QHBoxLayout horizontalLayout", "spacer 20x40"})
        EXPECT_NE(whole.find(expected), std::string::npos) << expected;
}

// The form as the code uic wrote builds it, completed as it first shows.
class CompiledForm : public pelquin::TForm, public Ui::frmSettings
{
public:
    CompiledForm() { setupUi(this); }
};

TEST(DesignedForm, isTheSameBuiltByUicTheKitAndQUiLoader)
{
    const QString path = QStringLiteral(PELQUIN_DESIGNED_FORM);
    CompiledForm compiled;
    pelquin::TForm loaded;
    pelquin::ClassRegistry classes;
    pelquin::RegisterStandardClasses(classes);
    pelquin::LoadFormLayout(loaded, classes, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> designed(LoaderWithThePlugin().load(&file));
    ASSERT_NE(designed, nullptr) << LoaderWithThePlugin().errorString().toStdString();

    const Shown kit = ShowAndLook(loaded, "designed-form-kit");
    const Shown uic = ShowAndLook(compiled, "designed-form-uic");
    const Shown qt = ShowAndLook(*designed, "designed-form-quiloader");
    EXPECT_EQ(uic.tree, kit.tree);
    EXPECT_EQ(qt.tree, kit.tree);
    EXPECT_EQ(compiled.size(), loaded.size());
    EXPECT_EQ(designed->size(), loaded.size());
    EXPECT_TRUE(uic.look == kit.look) << "uic's form looks different";
    // What the comparison stands on: the kit's own properties among the texts compared.
    std::string whole;
    for (const std::string &part : kit.tree)
        whole += part + "\n";
    for (const char *expected : {"pelquin::TButton btnOk", "ModalResult = 1", "Default = true",
                                 "Cancel = true", "Anchors = akRight|akBottom", "Align = alBottom",
                                 "EditLabelCaption = Your name", "FixedRows = 1", "item Welcome",
                                 "Delay = 200", "HideAfter = 3000", "Title = About the greeting"})
        EXPECT_NE(whole.find(expected), std::string::npos) << expected << "\n" << whole;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LaidOutInDesigner,
    testing::Values(SavedForm{"Designer 6.4", "layouts-saved-by-designer-6.4.ui"},
                    SavedForm{"Designer 6.8", "layouts-saved-by-designer-6.8.ui"}),
    support::RowNamed());

INSTANTIATE_TEST_SUITE_P(Forms, SavedByDesigner,
                         testing::Values(SavedForm{"Designer 6.4", "saved-by-designer-6.4.ui"},
                                         SavedForm{"Designer 6.8", "saved-by-designer-6.8.ui"}),
                         support::RowNamed());

} // namespace

#include "DesignerPluginTest.moc"
