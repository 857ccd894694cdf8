// Small layouts as Designer writes them for the kit's classes, loaded by a form from a file: what
// they hold is built, and anything else is an error at its file and line.
#include "pelquin/controls/TButton.h"
#include "pelquin/controls/TComboBox.h"
#include "pelquin/form/StandardClasses.h"
#include "pelquin/form/TForm.h"

#include "pelquin/core/Exception.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using pelquin::TButton;
using pelquin::TForm;

// The class the test layouts name as their window. It loads in its constructor, so a faulty layout
// throws before a form exists.
class LayoutForm : public TForm
{
public:
    explicit LayoutForm(const QString &path)
    {
        // The classes have to be registered before the load, which creates the controls from the
        // class names in the file. Created() comes last, when the controls are there.
        pelquin::RegisterStandardClasses(Classes());
        LoadLayout(path);
        Created();
    }
};

// A form of 200 x 150 whose body starts on line 5.
QString FormWith(const char *body)
{
    // Four lines come before the body: ui, class, widget and the geometry, which is kept on one
    // line. The line numbers expected by the fault table count on this, so a line added here
    // shifts all of them. The body has to end its own last line, since the closing tags are
    // appended directly to it.
    return QStringLiteral("<ui version=\"4.0\">\n"
                          " <class>LayoutForm</class>\n"
                          " <widget class=\"LayoutForm\" name=\"Form\">\n"
                          "  <property name=\"geometry\"><rect><x>0</x><y>0</y>"
                          "<width>200</width><height>150</height></rect></property>\n") +
           QString::fromUtf8(body) + QStringLiteral(" </widget>\n</ui>\n");
}

// The file a person would hand the kit, in a folder of its own.
class LayoutFile
{
public:
    // The path lies in the temporary folder, which is removed with this object, so the object has
    // to live until the form has loaded.
    explicit LayoutFile(const QString &text) : m_path(m_folder.filePath(QStringLiteral("form.ui")))
    {
        // The QFile is closed when the constructor returns, which flushes the text to disk before
        // a form reads it.
        QFile file(m_path);
        // A failed write is recorded and the test goes on, so a load error may be reported after
        // it.
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            ADD_FAILURE() << "cannot write " << m_path.toStdString();
    }
    const QString &Path() const { return m_path; }

private:
    // Members are initialised in the order they are declared, and m_path is made from m_folder, so
    // the folder has to stay first.
    QTemporaryDir m_folder;
    QString m_path;
};

// Finds a control or layout by name at any depth below the form. It returns a reference, so a
// missing name throws; GoogleTest reports the exception as a failure of that row, with the name in
// it.
template <class Widget> Widget &Child(const TForm &form, const char *name)
{
    auto *child = form.findChild<Widget *>(QString::fromLatin1(name));
    if (!child)
        throw std::runtime_error(std::string("no ") + name);
    return *child;
}

// The place is relative to the control's own parent, not to the form, which matters for controls
// inside a container.
QRect PlaceOf(const TForm &form, const char *name)
{
    return Child<QWidget>(form, name).geometry();
}

// One row: the body put into the form of FormWith(), and the check run on the form built from it.
struct BuiltLayout
{
    const char *what;
    const char *body;
    // Gets the form after it has been shown. An ASSERT inside leaves only the check, which is
    // enough because the test does nothing after it.
    std::function<void(LayoutForm &)> check;
    friend void PrintTo(const BuiltLayout &row, std::ostream *out) { *out << row.what; }
};

class FormLayoutBuilt : public testing::TestWithParam<BuiltLayout>
{
};

TEST_P(FormLayoutBuilt, asDesignerShowsIt)
{
    const LayoutFile file(FormWith(GetParam().body));
    LayoutForm form(file.Path());
    // Shown before the check because a layout places its controls when the window shows; until
    // then their geometry says nothing about it.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    GetParam().check(form);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FormLayoutBuilt,
    testing::Values(
        BuiltLayout{"the items of a drop-down list, one chosen",
                    "  <widget class=\"TComboBox\" name=\"List\">\n"
                    "   <property name=\"currentIndex\"><number>1</number></property>\n"
                    "   <item><property name=\"text\"><string>One</string></property></item>\n"
                    "   <item><property name=\"text\"><string notr=\"true\">Two</string>"
                    "</property></item>\n"
                    "  </widget>\n",
                    [](LayoutForm &form) {
                        // The file gives currentIndex before the items, and a combo box with no
                        // items cannot take index 1. "Two" is current only if the index is applied
                        // once the items are in. The second item is marked notr, and its text is
                        // read like any other.
                        auto &list = Child<pelquin::TComboBox>(form, "List");
                        EXPECT_EQ(list.count(), 2);
                        EXPECT_EQ(list.itemText(0), QStringLiteral("One"));
                        EXPECT_EQ(list.currentText(), QStringLiteral("Two"));
                    }},
        BuiltLayout{"a column with its margins, spacing and stretch",
                    "  <layout class=\"QVBoxLayout\" name=\"column\" stretch=\"0,1\">\n"
                    "   <property name=\"spacing\"><number>3</number></property>\n"
                    "   <property name=\"leftMargin\"><number>5</number></property>\n"
                    "   <property name=\"topMargin\"><number>6</number></property>\n"
                    "   <property name=\"rightMargin\"><number>7</number></property>\n"
                    "   <property name=\"bottomMargin\"><number>8</number></property>\n"
                    "   <item><widget class=\"TButton\" name=\"Top\"/></item>\n"
                    "   <item><widget class=\"TButton\" name=\"Bottom\"/></item>\n"
                    "  </layout>\n",
                    [](LayoutForm &form) {
                        // The cast gives null for any other kind of layout, so it checks the class
                        // as well.
                        auto *column = qobject_cast<QVBoxLayout *>(form.layout());
                        ASSERT_NE(column, nullptr);
                        EXPECT_EQ(column->objectName(), QStringLiteral("column"));
                        // QMargins takes left, top, right, bottom. The four numbers differ, so two
                        // margins swapped would show.
                        EXPECT_EQ(column->contentsMargins(), QMargins(5, 6, 7, 8));
                        EXPECT_EQ(column->spacing(), 3);
                        // stretch="0,1" is read by position: the first number belongs to the first
                        // item, the second to the next.
                        EXPECT_EQ(column->stretch(0), 0);
                        EXPECT_EQ(column->stretch(1), 1);
                        const QRect top = PlaceOf(form, "Top"), bottom = PlaceOf(form, "Bottom");
                        EXPECT_EQ(top.left(), 5);
                        // The form is 200 wide and the column fills it: 200 - 5 - 7 = 188.
                        EXPECT_EQ(top.width(), 200 - 5 - 7);
                        // bottom() is the last row inside the upper button. With a spacing of 3
                        // the lower one can start no higher than top.bottom() + 4, so the
                        // comparison is a strict one.
                        EXPECT_GT(bottom.top(), top.bottom() + 3) << "the stretched one's room";
                    }},
        BuiltLayout{"one margin written, the others left to the style",
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <property name=\"leftMargin\"><number>2</number></property>\n"
                    "   <item><widget class=\"TButton\" name=\"Go\"/></item>\n"
                    "  </layout>\n",
                    [](LayoutForm &form) {
                        // The style's own margin, asked for at run time because it differs from
                        // style to style.
                        const int styled =
                            form.style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &form);
                        // With a style margin of 2 the written margin and the one left alone would
                        // look the same, and the row would prove nothing.
                        ASSERT_NE(styled, 2);
                        EXPECT_EQ(form.layout()->contentsMargins().left(), 2);
                        EXPECT_EQ(form.layout()->contentsMargins().right(), styled);
                        // right() is the last column inside the button, hence the - 1. With a
                        // style margin of 9, for example, the button ends at column 200 - 9 - 1 =
                        // 190.
                        EXPECT_EQ(PlaceOf(form, "Go").right(), 200 - styled - 1);
                    }},
        BuiltLayout{"a row with a spacer pushing a button right",
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <item><spacer name=\"push\">\n"
                    "    <property name=\"orientation\"><enum>Qt::Orientation::Horizontal</enum>"
                    "</property>\n"
                    "    <property name=\"sizeHint\" stdset=\"0\"><size><width>40</width>"
                    "<height>20</height></size></property>\n"
                    "   </spacer></item>\n"
                    "   <item><widget class=\"TButton\" name=\"Right\"/></item>\n"
                    "  </layout>\n",
                    [](LayoutForm &form) {
                        const QMargins margins = form.layout()->contentsMargins();
                        // The spacer takes the free width, so the button ends right at the margin.
                        // The margins are the style's, as the layout gives none.
                        EXPECT_EQ(PlaceOf(form, "Right").right(), 200 - margins.right() - 1);
                        // The spacer is the first item of the row. spacerItem() gives null if
                        // something else was built there.
                        auto *spacer = form.layout()->itemAt(0)->spacerItem();
                        ASSERT_NE(spacer, nullptr);
                        // The size hint is marked stdset="0" in the file, yet it has to reach the
                        // spacer like any other property.
                        EXPECT_EQ(spacer->sizeHint(), QSize(40, 20));
                        // Horizontal alone: the spacer must not stretch the row in height.
                        EXPECT_EQ(spacer->expandingDirections(), Qt::Horizontal);
                    }},
        BuiltLayout{
            "a grid with spans, alignment, spacing and stretch",
            "  <layout class=\"QGridLayout\" name=\"grid\" rowstretch=\"0,1\" "
            "columnminimumwidth=\"50\">\n"
            "   <property name=\"horizontalSpacing\"><number>4</number></property>\n"
            "   <property name=\"verticalSpacing\"><number>9</number></property>\n"
            "   <item row=\"0\" column=\"0\"><widget class=\"TButton\" name=\"A\"/></item>\n"
            "   <item row=\"0\" column=\"1\" alignment=\"Qt::AlignRight\"><widget "
            "class=\"TButton\" name=\"B\"/></item>\n"
            "   <item row=\"1\" column=\"0\" colspan=\"2\"><widget class=\"TButton\" "
            "name=\"Wide\"/></item>\n"
            "  </layout>\n",
            [](LayoutForm &form) {
                auto *grid = qobject_cast<QGridLayout *>(form.layout());
                ASSERT_NE(grid, nullptr);
                EXPECT_EQ(grid->horizontalSpacing(), 4);
                EXPECT_EQ(grid->verticalSpacing(), 9);
                // The second number of rowstretch="0,1" belongs to row 1.
                EXPECT_EQ(grid->rowStretch(1), 1);
                // Only one width is written for two columns, so a list may be shorter than what it
                // describes. A list that is longer is an error, as the fault table shows for
                // stretch.
                EXPECT_EQ(grid->columnMinimumWidth(0), 50);
                int row, column, rows, columns;
                // Looks the item up by its widget, as a grid's item indexes do not say which cell
                // an item is in.
                grid->getItemPosition(grid->indexOf(&Child<QWidget>(form, "Wide")), &row, &column,
                                      &rows, &columns);
                // Row 1, column 0, one row high and two columns wide. The file gives no rowspan,
                // so 1 is its default.
                EXPECT_EQ(std::tuple(row, column, rows, columns), std::tuple(1, 0, 1, 2));
                const QRect b = PlaceOf(form, "B"), wide = PlaceOf(form, "Wide");
                // B is in the last column and Wide spans both columns, so the two share their
                // right edge when B is pushed to the right of its cell.
                EXPECT_EQ(b.right(), wide.right()) << "aligned right in its cell";
                // A has no alignment and fills its cell, while B keeps its own width. The - 1 lets
                // equal widths pass.
                EXPECT_GT(PlaceOf(form, "A").width(), b.width() - 1);
            }},
        BuiltLayout{"a form layout with a label, a field and a row across both",
                    "  <layout class=\"QFormLayout\" name=\"fields\">\n"
                    "   <item row=\"0\" column=\"0\"><widget class=\"TLabel\" name=\"Caption\">"
                    "<property name=\"text\"><string>Name</string></property></widget></item>\n"
                    "   <item row=\"0\" column=\"1\"><widget class=\"TLabeledEdit\" "
                    "name=\"Name\"/></item>\n"
                    "   <item row=\"1\" column=\"0\" colspan=\"2\"><widget class=\"TButton\" "
                    "name=\"Across\"/></item>\n"
                    "  </layout>\n",
                    [](LayoutForm &form) {
                        auto *fields = qobject_cast<QFormLayout *>(form.layout());
                        ASSERT_NE(fields, nullptr);
                        // The roles stand for the columns of the file: column 0 is the label,
                        // column 1 the field.
                        EXPECT_EQ(fields->itemAt(0, QFormLayout::LabelRole)->widget(),
                                  &Child<QWidget>(form, "Caption"));
                        EXPECT_EQ(fields->itemAt(0, QFormLayout::FieldRole)->widget(),
                                  &Child<QWidget>(form, "Name"));
                        // An item with colspan="2" has to come back in the spanning role, not as a
                        // label or a field.
                        EXPECT_EQ(fields->itemAt(1, QFormLayout::SpanningRole)->widget(),
                                  &Child<QWidget>(form, "Across"));
                    }},
        BuiltLayout{
            "a grid inside a column, a spacer below it",
            "  <layout class=\"QVBoxLayout\" name=\"column\">\n"
            "   <item><layout class=\"QGridLayout\" name=\"grid\">\n"
            "    <item row=\"0\" column=\"0\"><widget class=\"TButton\" name=\"A\"/></item>\n"
            "    <item row=\"0\" column=\"1\"><widget class=\"TButton\" name=\"B\"/></item>\n"
            "   </layout></item>\n"
            "   <item><spacer name=\"below\"><property name=\"orientation\">"
            "<enum>Qt::Vertical</enum></property></spacer></item>\n"
            "  </layout>\n",
            [](LayoutForm &form) {
                auto &grid = Child<QGridLayout>(form, "grid");
                // The inner layout has to belong to the outer one, which then places it and
                // deletes it.
                EXPECT_EQ(grid.parent(), form.layout());
                EXPECT_EQ(grid.itemAtPosition(0, 1)->widget(), &Child<QWidget>(form, "B"));
                EXPECT_EQ(PlaceOf(form, "A").top(), PlaceOf(form, "B").top());
                // 75 is half the form's height of 150. The grid stays in the upper half only if
                // the vertical spacer below takes the room left over.
                EXPECT_LT(PlaceOf(form, "A").bottom(), 75) << "the spacer takes the rest";
            }},
        BuiltLayout{"a laid-out container anchored on a form without a layout",
                    "  <widget class=\"QWidget\" name=\"layoutWidget\" native=\"true\">\n"
                    "   <property name=\"geometry\"><rect><x>10</x><y>10</y><width>180</width>"
                    "<height>40</height></rect></property>\n"
                    "   <property name=\"Anchors\" stdset=\"0\"><set>akLeft|akTop|akRight</set>"
                    "</property>\n"
                    "   <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "    <item><widget class=\"TButton\" name=\"Left\"/></item>\n"
                    "    <item><widget class=\"TButton\" name=\"Right\"/></item>\n"
                    "   </layout>\n"
                    "  </widget>\n",
                    [](LayoutForm &form) {
                        form.resize(300, 150);
                        // Handles the events still pending after the resize, so that the places
                        // read next are the final ones.
                        QCoreApplication::processEvents();
                        // The container ends at 10 + 180 = 190, which leaves 10 to the right edge
                        // of the 200 wide form. At 300 it keeps 10 on both sides: 300 - 10 - 10 =
                        // 280. It is not anchored to the bottom, so its height stays 40.
                        EXPECT_EQ(PlaceOf(form, "layoutWidget"), QRect(10, 10, 280, 40));
                        // A control in the container's layout is the container's child, although
                        // the layout element stands between them in the file.
                        EXPECT_EQ(Child<QWidget>(form, "Right").parentWidget(),
                                  &Child<QWidget>(form, "layoutWidget"));
                    }},
        BuiltLayout{"anchors inside a container without a layout",
                    "  <widget class=\"QWidget\" name=\"panel\">\n"
                    "   <property name=\"geometry\"><rect><x>0</x><y>0</y><width>200</width>"
                    "<height>100</height></rect></property>\n"
                    "   <property name=\"Anchors\" stdset=\"0\"><set>akLeft|akTop|akRight</set>"
                    "</property>\n"
                    "   <widget class=\"TButton\" name=\"Wide\">\n"
                    "    <property name=\"geometry\"><rect><x>10</x><y>10</y><width>180</width>"
                    "<height>25</height></rect></property>\n"
                    "    <property name=\"Anchors\"><set>akLeft|akTop|akRight</set></property>\n"
                    "   </widget>\n"
                    "  </widget>\n",
                    [](LayoutForm &form) {
                        // Only the form is resized; the change has to pass through the panel to
                        // reach the button.
                        form.resize(300, 150);
                        QCoreApplication::processEvents();
                        // The panel had no gap on the right, 200 - 200 = 0, so it becomes as wide
                        // as the form.
                        EXPECT_EQ(PlaceOf(form, "panel").width(), 300);
                        // Measured within the panel: the button leaves 200 - 190 = 10 on the right
                        // and keeps it, so its width is 300 - 10 - 10 = 280.
                        EXPECT_EQ(PlaceOf(form, "Wide"), QRect(10, 10, 280, 25));
                    }},
        BuiltLayout{"stdset=\"0\" for a property the class has and one it has not",
                    "  <widget class=\"TButton\" name=\"Go\">\n"
                    "   <property name=\"Hint\" stdset=\"0\"><string>Goes</string></property>\n"
                    "   <property name=\"Colour\" stdset=\"0\"><string>red</string></property>\n"
                    "  </widget>\n",
                    [](LayoutForm &form) {
                        auto &go = Child<TButton>(form, "Go");
                        // The class has a Hint property, so the value goes to it and can be read
                        // by its own getter, stdset="0" or not.
                        EXPECT_EQ(go.Hint(), QStringLiteral("Goes"));
                        EXPECT_EQ(go.property("Colour").toString(), QStringLiteral("red"));
                        // The class has no Colour, so the value is kept as a dynamic property.
                        // Only stdset="0" allows that: without it an unknown name is an error, as
                        // the misspelt property in the fault table is.
                        EXPECT_TRUE(go.dynamicPropertyNames().contains("Colour"));
                    }},
        BuiltLayout{"the stacking order Designer keeps",
                    "  <widget class=\"TButton\" name=\"Under\"/>\n"
                    "  <widget class=\"TButton\" name=\"Over\"/>\n"
                    "  <zorder>Over</zorder>\n"
                    "  <zorder>Under</zorder>\n",
                    [](LayoutForm &form) {
                        // Qt keeps child widgets in stacking order, the last on top. The file
                        // creates Under and then Over, but its zorder lines raise Over first and
                        // Under second, so Under comes later in the list. Without the zorder lines
                        // the order would be the other way round.
                        const QObjectList children = form.children();
                        EXPECT_GT(children.indexOf(&Child<QWidget>(form, "Under")),
                                  children.indexOf(&Child<QWidget>(form, "Over")))
                            << "the last raised is on top";
                    }}),
    support::RowNamed());

// One row: a body that must not load, and the end of the message it must give.
struct LayoutFault
{
    const char *what;
    // The last row closes the form's own widget in its body and opens a second one, which the
    // closing tag from FormWith() then ends. The text stays well-formed XML, so the error is about
    // the second window and not about the syntax.
    const char *body;
    const char *message; // after "Cannot load the layout <file>, "
    friend void PrintTo(const LayoutFault &row, std::ostream *out) { *out << row.what; }
};

class FormLayoutFault : public testing::TestWithParam<LayoutFault>
{
};

TEST_P(FormLayoutFault, namesItsFileAndLine)
{
    const LayoutFile file(FormWith(GetParam().body));
    try {
        // The constructor loads the layout, so the exception has to come from this line.
        LayoutForm form(file.Path());
        // Reached only if nothing was thrown. It keeps a layout that loads after all from passing
        // unnoticed.
        ADD_FAILURE() << "the layout was loaded";
    } catch (const pelquin::Exception &error) {
        // The whole text is compared, path and line included, so a change of wording in the loader
        // has to be made in the table too. An exception of another type is not caught here and
        // fails the row.
        EXPECT_EQ(std::string(error.what()), "Cannot load the layout " + file.Path().toStdString() +
                                                 ", " + GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FormLayoutFault,
    testing::Values(
        LayoutFault{"a misspelt property",
                    "  <widget class=\"TTrackBar\" name=\"Slider\">\n"
                    "   <property name=\"maximun\"><number>10</number></property>\n"
                    "  </widget>\n",
                    "line 6: TTrackBar has no property maximun; did you mean maximum?"},
        LayoutFault{"a property of the form's class it lacks",
                    "  <property name=\"Caption\"><string>Hello</string></property>\n",
                    "line 5: LayoutForm has no property Caption"},
        LayoutFault{"an element the kit does not know",
                    "  <widget class=\"TButton\" name=\"Go\">\n"
                    "   <attribute name=\"title\"><string>Page</string></attribute>\n"
                    "  </widget>\n",
                    "line 6: unknown element <attribute> in <widget>"},
        LayoutFault{"an attribute the kit does not know",
                    "  <widget class=\"TButton\" name=\"Go\" colour=\"red\"/>\n",
                    "line 5: unknown attribute colour of <widget>"},
        LayoutFault{"a part of a font the kit does not set",
                    "  <property name=\"font\"><font><weight>75</weight></font></property>\n",
                    "line 5: unknown element <weight> in <font>"},
        LayoutFault{"items on a control that holds none",
                    "  <widget class=\"TButton\" name=\"Go\">\n"
                    "   <item><property name=\"text\"><string>One</string></property></item>\n"
                    "  </widget>\n",
                    "line 6: TButton takes no items"},
        LayoutFault{"an item with an icon",
                    "  <widget class=\"TComboBox\" name=\"List\">\n"
                    "   <item>\n"
                    "    <property name=\"icon\"><string>go.png</string></property>\n"
                    "   </item>\n"
                    "  </widget>\n",
                    "line 7: an item of a drop-down list takes only a text"},
        LayoutFault{"a layout the kit does not build",
                    "  <layout class=\"QStackedLayout\" name=\"pages\"/>\n",
                    "line 5: pages is of the unknown layout class QStackedLayout"},
        LayoutFault{"a second layout for one control",
                    "  <layout class=\"QVBoxLayout\" name=\"one\"/>\n"
                    "  <layout class=\"QVBoxLayout\" name=\"two\"/>\n",
                    "line 6: Form has a layout already"},
        LayoutFault{"a grid item without its row",
                    "  <layout class=\"QGridLayout\" name=\"grid\">\n"
                    "   <item column=\"0\"><widget class=\"TButton\" name=\"Go\"/></item>\n"
                    "  </layout>\n",
                    "line 6: an item of QGridLayout needs a row and a column"},
        LayoutFault{"a box item with a row",
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <item row=\"0\"><widget class=\"TButton\" name=\"Go\"/></item>\n"
                    "  </layout>\n",
                    "line 6: QHBoxLayout places its items in turn, by no row or column"},
        LayoutFault{
            "a row past what a layout holds",
            "  <layout class=\"QGridLayout\" name=\"grid\">\n"
            "   <item row=\"1000\" column=\"0\"><widget class=\"TButton\" name=\"Go\"/></item>\n"
            "  </layout>\n",
            "line 6: row 1000 is outside 0 to 999"},
        LayoutFault{
            "a third column in a form layout",
            "  <layout class=\"QFormLayout\" name=\"fields\">\n"
            "   <item row=\"0\" column=\"2\"><widget class=\"TButton\" name=\"Go\"/></item>\n"
            "  </layout>\n",
            "line 6: a row of QFormLayout holds a label in column 0 and a field in "
            "column 1, or one item in both"},
        LayoutFault{
            "two fields in one row of a form layout",
            "  <layout class=\"QFormLayout\" name=\"fields\">\n"
            "   <item row=\"0\" column=\"1\"><widget class=\"TButton\" name=\"One\"/></item>\n"
            "   <item row=\"0\" column=\"1\"><widget class=\"TButton\" name=\"Two\"/></item>\n"
            "  </layout>\n",
            "line 7: row 0, column 1 of the form holds an item already"},
        LayoutFault{"more stretches than items",
                    "  <layout class=\"QHBoxLayout\" name=\"row\" stretch=\"1,0\">\n"
                    "   <item><widget class=\"TButton\" name=\"Go\"/></item>\n"
                    "  </layout>\n",
                    "line 5: stretch gives 2 numbers for 1 of row"},
        LayoutFault{"an empty item",
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <item/>\n"
                    "  </layout>\n",
                    "line 6: an item of a layout holds nothing"},
        LayoutFault{"a misspelt property of a spacer",
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <item><spacer name=\"gap\">\n"
                    "    <property name=\"sizeHnit\"><size><width>1</width><height>1</height>"
                    "</size></property>\n"
                    "   </spacer></item>\n"
                    "  </layout>\n",
                    "line 7: a spacer has no property sizeHnit; did you mean sizeHint?"},
        LayoutFault{"a balloon in a layout",
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <item><widget class=\"TBalloonHint\" name=\"Balloon\"/></item>\n"
                    "  </layout>\n",
                    "line 6: Balloon is a window of its own"},
        LayoutFault{"an anchored control beside the form's layout",
                    "  <layout class=\"QHBoxLayout\" name=\"row\"/>\n"
                    "  <widget class=\"TButton\" name=\"Go\">\n"
                    "   <property name=\"Anchors\"><set>akRight</set></property>\n"
                    "  </widget>\n",
                    "line 7: Go is outside the layout row of Form, which places the controls "
                    "there"},
        LayoutFault{"a layout that needs more than a window shows",
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <property name=\"leftMargin\"><number>8000</number></property>\n"
                    "   <property name=\"topMargin\"><number>0</number></property>\n"
                    "   <property name=\"rightMargin\"><number>0</number></property>\n"
                    "   <property name=\"bottomMargin\"><number>0</number></property>\n"
                    "   <item><spacer name=\"gap\"><property name=\"sizeType\">"
                    "<enum>QSizePolicy::Fixed</enum></property><property name=\"sizeHint\">"
                    "<size><width>8000</width><height>1</height></size></property>"
                    "</spacer></item>\n"
                    "  </layout>\n",
                    "line 5: a window of 16000 x 1 is larger than 8192 x 8192"},
        LayoutFault{"two controls of one name",
                    "  <widget class=\"TButton\" name=\"Go\"/>\n"
                    "  <layout class=\"QHBoxLayout\" name=\"row\">\n"
                    "   <item><widget class=\"TButton\" name=\"Go\"/></item>\n"
                    "  </layout>\n",
                    "line 7: Go is named at line 5 already"},
        LayoutFault{"a hint naming no balloon",
                    "  <widget class=\"TButton\" name=\"Other\"/>\n"
                    "  <widget class=\"TButton\" name=\"Go\">\n"
                    "   <property name=\"CustomHint\" stdset=\"0\"><string>Other</string>"
                    "</property>\n"
                    "  </widget>\n",
                    "line 7: the hint Other of Go names no balloon hint"},
        LayoutFault{"a stacking order naming nothing", "  <zorder>Nobody</zorder>\n",
                    "line 5: nothing is named Nobody"},
        LayoutFault{"a second window", "  </widget>\n <widget class=\"TForm\" name=\"Again\">\n",
                    "line 6: a layout holds one window; a second starts here"}),
    support::RowNamed());

} // namespace
