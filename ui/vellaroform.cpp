/*
 * Builds the main window's actions, widgets, layouts and menus and keeps pointers to them in the
 * form. setupForm() creates the objects, then has retranslateForm() write the texts, which in turn
 * sets the entries' tips through showUnits(). The setup, the labels, the tips and edit() all walk
 * the same list, entryRows(), which pairs the parameter table with the form's own names, so they
 * agree on which control shows which parameter. The pointers are null until setupForm() has run,
 * so it must come before the other methods.
 */
#include "vellaroform.h"

#include "airsettings.h"
#include "parameters.h"
#include "unitfields.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

constexpr int kSpacing = 6;
constexpr int kMargin = 11;
constexpr int kUnbounded = 16777215; // QWIDGETSIZE_MAX
// The conditions' box at its widest in English, beside the results.
constexpr int kConditionsWidth = 250;

// With an owner the layout is installed on that widget and gets the outer margins. Without one it
// is meant to be nested in another layout, which takes ownership when it is added, and it gets no
// margins here, so nested rows do not indent further.
template <typename Layout> Layout *newLayout(const char *name, QWidget *owner = nullptr)
{
    auto *layout = new Layout(owner);
    layout->setSpacing(kSpacing);
    if (owner)
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

// The window owns the action. The object name is what connectSlotsByName() matches at the end of
// setupForm(), so renaming an action can cut it off from its slot.
QAction *newAction(QMainWindow *window, const char *name)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The spacer has no parent: the layout it is added to owns it. The 40 pixels are a preferred
// width; the Expanding policy lets it grow into free space.
QSpacerItem *newHorizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Keeps an entry at its preferred size, at most 60 pixels wide, so that the row's spare width goes
// to the spacer and not to the entry.
void makeFixedEntry(QLineEdit *edit)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // The new policy starts without this flag, so it is carried over from the policy being
    // replaced.
    policy.setHeightForWidth(edit->sizePolicy().hasHeightForWidth());
    edit->setSizePolicy(policy);
    edit->setMaximumSize(QSize(60, kUnbounded));
}

// One labelled entry row: a spacer that takes the free width, the label and
// the control, added to the column of rows.
template <typename Control>
Control *addEntryRow(QGroupBox *group, QVBoxLayout *column, const char *rowName,
    const char *labelName, const char *controlName, QHBoxLayout *&row, QSpacerItem *&spacer,
    QLabel *&label)
{
    // row, spacer and label are references to the form's own pointers, so they are filled in here;
    // only the control is returned, for the caller to store.
    row = newLayout<QHBoxLayout>(rowName);
    spacer = newHorizontalSpacer();
    // Added before the label, the spacer pushes the label and the control to the far end of the
    // row, which lines the controls up.
    row->addItem(spacer);
    label = new QLabel(group);
    label->setObjectName(QString::fromLatin1(labelName));
    row->addWidget(label);
    auto *control = new Control(group);
    control->setObjectName(QString::fromLatin1(controlName));
    // Decided at compile time, because makeFixedEntry() takes only a QLineEdit and the call would
    // not compile for a combo box. The combo box keeps its own size policy.
    if constexpr (std::is_same_v<Control, QLineEdit>)
        makeFixedEntry(control);
    row->addWidget(control);
    column->addLayout(row);
    return control;
}

// A row that keeps its one widget at the left edge.
template <typename Widget>
Widget *addLeftPackedRow(QGroupBox *group, QVBoxLayout *column, const char *rowName,
    const char *widgetName, QHBoxLayout *&row, QSpacerItem *&spacer)
{
    row = newLayout<QHBoxLayout>(rowName);
    auto *widget = new Widget(group);
    widget->setObjectName(QString::fromLatin1(widgetName));
    row->addWidget(widget);
    // Here the spacer follows the widget, the reverse of addEntryRow(), so the free width lies
    // after it.
    spacer = newHorizontalSpacer();
    row->addItem(spacer);
    column->addLayout(row);
    return widget;
}

// The form's own names of each entry row, top to bottom, and where it keeps
// them; the label's text, the control's object name and its tip come from the
// row of the parameter table the entry row shows.
struct EntryRowNames {
    const char *rowName;
    const char *labelName;
    // Pointers to members, so that one constant table serves whichever form is being set up. In
    // this->*names->row the arrow binds first: the member is read from the table, then applied to
    // the form.
    QHBoxLayout *VellaroForm::*row;
    QSpacerItem *VellaroForm::*spacer;
    QLabel *VellaroForm::*label;
    QLineEdit *VellaroForm::*edit; // null for the altitude's list
};

// The order must be that in which the parameter table lists the form's values, because entryRows()
// pairs the two by position alone. A new value needs its line here at the matching place. The
// numbers in the names are no guide to the order: horizontalLayout_10 comes before
// horizontalLayout_9.
constexpr EntryRowNames kEntryRows[] = {
    { "horizontalLayout", "label", &VellaroForm::horizontalLayout, &VellaroForm::horizontalSpacer,
        &VellaroForm::label, &VellaroForm::mEditCaliber },
    { "horizontalLayout_2", "label_2", &VellaroForm::horizontalLayout_2,
        &VellaroForm::horizontalSpacer_2, &VellaroForm::label_2, &VellaroForm::mEditWeight },
    { "horizontalLayout_3", "label_3", &VellaroForm::horizontalLayout_3,
        &VellaroForm::horizontalSpacer_3, &VellaroForm::label_3, &VellaroForm::mEditVelocity },
    { "horizontalLayout_4", "label_4", &VellaroForm::horizontalLayout_4,
        &VellaroForm::horizontalSpacer_4, &VellaroForm::label_4, &VellaroForm::mEditSight },
    { "horizontalLayout_5", "label_5", &VellaroForm::horizontalLayout_5,
        &VellaroForm::horizontalSpacer_5, &VellaroForm::label_5, &VellaroForm::mEditAim },
    { "horizontalLayout_6", "label_6", &VellaroForm::horizontalLayout_6,
        &VellaroForm::horizontalSpacer_6, &VellaroForm::label_6, &VellaroForm::mEditWind },
    { "horizontalLayout_10", "label_7", &VellaroForm::horizontalLayout_10,
        &VellaroForm::horizontalSpacer_10, &VellaroForm::label_7, nullptr },
    { "horizontalLayout_9", "label_8", &VellaroForm::horizontalLayout_9,
        &VellaroForm::horizontalSpacer_9, &VellaroForm::label_8, &VellaroForm::mEditTemp },
};

// The form's values, every model's, each with its entry row's names.
QList<std::pair<const ParameterField *, const EntryRowNames *>> entryRows()
{
    // The list's size before each append is the index of the next names: the first field accepted
    // takes kEntryRows[0], the second kEntryRows[1], and a field passed over uses up none. The
    // pairs point into both tables instead of copying them, so the tables must outlive the list.
    QList<std::pair<const ParameterField *, const EntryRowNames *>> rows;
    for (const ParameterField &field : parameterFields())
        // The measured air's values are the air window's.
        if (field.takenBy == TakenBy::EveryModel && !isMeasuredAirValue(field.parameter))
            rows.append({ &field, &kEntryRows[rows.size()] });
    // Each line of names must have found its field. A value removed from the parameter table but
    // not from kEntryRows stops a debug build here.
    Q_ASSERT(rows.size() == int(std::size(kEntryRows)));
    return rows;
}

} // namespace

QLineEdit *VellaroForm::edit(Parameter parameter) const
{
    // The altitude matches its parameter but has no edit member, so the search runs on to the null
    // at the end, as it does for a parameter the form does not show. Callers have to expect null.
    for (const auto &[field, names] : entryRows())
        if (field->parameter == parameter && names->edit)
            return this->*names->edit;
    return nullptr;
}

void VellaroForm::setupForm(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VellaroClass"));
    window->resize(660, 420);

    mActShowForce = new QAction(window);
    mActShowForce->setObjectName(QStringLiteral("mActShowForce"));
    mActShowChart = new QAction(window);
    mActShowChart->setObjectName(QStringLiteral("mActShowChart"));
    mActShowPointBlank = new QAction(window);
    mActShowPointBlank->setObjectName(QStringLiteral("mActShowPointBlank"));
    mActShowRangeCard = newAction(window, "mActShowRangeCard");
    // An action group is exclusive by default, so checking one model unchecks the other. The
    // classic model starts checked, so a model is chosen from the beginning.
    mModelGroup = new QActionGroup(window);
    mModelGroup->setObjectName(QStringLiteral("mModelGroup"));
    mActClassicModel = new QAction(window);
    mActClassicModel->setObjectName(QStringLiteral("mActClassicModel"));
    mActClassicModel->setCheckable(true);
    mActClassicModel->setChecked(true);
    mActClassicModel->setActionGroup(mModelGroup);
    mActPointMassModel = new QAction(window);
    mActPointMassModel->setObjectName(QStringLiteral("mActPointMassModel"));
    mActPointMassModel->setCheckable(true);
    mActPointMassModel->setActionGroup(mModelGroup);
    mActMetricUnits = newAction(window, "mActMetricUnits");
    mActMetricUnits->setCheckable(true);
    mActShowPointMass = newAction(window, "mActShowPointMass");
    mActShowAir = newAction(window, "mActShowAir");
    mActSaveLoad = newAction(window, "mActSaveLoad");
    mActOpenLoad = newAction(window, "mActOpenLoad");
    mActExportLoads = newAction(window, "mActExportLoads");
    mActImportLoads = newAction(window, "mActImportLoads");
    mActShowHelp = newAction(window, "mActShowHelp");
    mActShowHelp->setShortcut(QKeySequence(Qt::Key_F1));
    mActShowAbout = newAction(window, "mActShowAbout");
    // On macOS this role moves the action to the application menu, whatever menu it was added to.
    mActShowAbout->setMenuRole(QAction::AboutRole);
    mActShowHitProbability = newAction(window, "mActShowHitProbability");
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    horizontalLayout_11 = newLayout<QHBoxLayout>("horizontalLayout_11", centralWidget);

    groupBox = new QGroupBox(centralWidget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    // A first limit only; it is raised at the end of the setup if the translated labels need more
    // room.
    groupBox->setMaximumSize(QSize(kConditionsWidth, kUnbounded));
    verticalLayout_5 = newLayout<QVBoxLayout>("verticalLayout_5", groupBox);
    verticalLayout = newLayout<QVBoxLayout>("verticalLayout");

    // Creates the rows from top to bottom, the line edits and the altitude's list alike. A row
    // without an edit member becomes the combo box, and there can be only one such row, since a
    // second would overwrite mAltitude.
    for (const auto &[field, names] : entryRows()) {
        if (names->edit)
            this->*names->edit = addEntryRow<QLineEdit>(groupBox, verticalLayout, names->rowName,
                names->labelName, field->objectName, this->*names->row, this->*names->spacer,
                this->*names->label);
        else
            mAltitude = addEntryRow<QComboBox>(groupBox, verticalLayout, names->rowName,
                names->labelName, field->objectName, this->*names->row, this->*names->spacer,
                this->*names->label);
    }

    verticalLayout_4 = newLayout<QVBoxLayout>("verticalLayout_4");
    mRunSimulation = addLeftPackedRow<QPushButton>(groupBox, verticalLayout_4, "horizontalLayout_7",
        "mRunSimulation", horizontalLayout_7, horizontalSpacer_7);
    mCreateFile = addLeftPackedRow<QCheckBox>(groupBox, verticalLayout_4, "horizontalLayout_8",
        "mCreateFile", horizontalLayout_8, horizontalSpacer_8);
    verticalLayout->addLayout(verticalLayout_4);
    verticalLayout_5->addLayout(verticalLayout);
    // Takes the height left over below the button and the check box, so the rows stay together at
    // the top when the window grows.
    verticalSpacer = new QSpacerItem(20, 99, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_5->addItem(verticalSpacer);
    horizontalLayout_11->addWidget(groupBox);

    groupBox_2 = new QGroupBox(centralWidget);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    verticalLayout_3 = newLayout<QVBoxLayout>("verticalLayout_3", groupBox_2);
    scrollArea = new QScrollArea(groupBox_2);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The contents follow the size of the scroll area, so the results pane fills it; the geometry
    // set below is only a starting size.
    scrollArea->setWidgetResizable(true);
    // Made without a parent, because setWidget() below hands it to the scroll area.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 364, 326));
    verticalLayout_2 = newLayout<QVBoxLayout>("verticalLayout_2", scrollAreaWidgetContents);
    mShowResults = new QTextBrowser(scrollAreaWidgetContents);
    mShowResults->setObjectName(QStringLiteral("mShowResults"));
    // The table's columns only line up in a fixed-pitch font, and a 65-column
    // row must stay one line; the pane scrolls sideways instead.
    mShowResults->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mShowResults->setLineWrapMode(QTextEdit::NoWrap);
    verticalLayout_2->addWidget(mShowResults);
    // Called after the contents have their layout, as QScrollArea requires: a layout added later
    // would leave them invisible.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_3->addWidget(scrollArea);
    horizontalLayout_11->addWidget(groupBox_2);

    window->setCentralWidget(centralWidget);
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 660, 21));
    menuMake_Force_Table = new QMenu(menuBar);
    menuMake_Force_Table->setObjectName(QStringLiteral("menuMake_Force_Table"));
    menuLoads = new QMenu(menuBar);
    menuLoads->setObjectName(QStringLiteral("menuLoads"));
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    window->setMenuBar(menuBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    // Having the menu bar as parent does not put a menu on it; adding the menu's action does. The
    // order of these calls is the order of the menus and of their entries.
    menuBar->addAction(menuMake_Force_Table->menuAction());
    menuMake_Force_Table->addAction(mActShowForce);
    menuMake_Force_Table->addAction(mActShowChart);
    menuMake_Force_Table->addAction(mActShowPointBlank);
    menuMake_Force_Table->addAction(mActShowHitProbability);
    menuMake_Force_Table->addSeparator();
    menuMake_Force_Table->addAction(mActClassicModel);
    menuMake_Force_Table->addAction(mActPointMassModel);
    menuMake_Force_Table->addAction(mActShowPointMass);
    menuMake_Force_Table->addAction(mActShowAir);
    menuMake_Force_Table->addSeparator();
    menuMake_Force_Table->addAction(mActMetricUnits);
    menuMake_Force_Table->addSeparator();
    menuMake_Force_Table->addAction(mActShowRangeCard);
    menuBar->addAction(menuLoads->menuAction());
    menuLoads->addAction(mActSaveLoad);
    menuLoads->addAction(mActOpenLoad);
    menuLoads->addSeparator();
    menuLoads->addAction(mActExportLoads);
    menuLoads->addAction(mActImportLoads);
    menuBar->addAction(menuHelp->menuAction());
    menuHelp->addAction(mActShowHelp);
    menuHelp->addAction(mActShowAbout);

    // The texts must be in place before the size hint is read below, since empty labels do not
    // tell how much width their words need.
    retranslateForm(window);
    // A language whose labels are longer than English's widens the box
    // rather than cutting them off.
    groupBox->setMaximumWidth(std::max(kConditionsWidth, groupBox->sizeHint().width()));
    // Connects the window's slots named on_<object name>_<signal> to the children of those names.
    // It stays last because it only finds objects that already exist and are named.
    QMetaObject::connectSlotsByName(window);
}

void VellaroForm::retranslateForm(QMainWindow *window)
{
    window->setWindowTitle(tr("Vellaro Simulator"));
    mActShowForce->setText(tr("Show Force Data"));
    mActShowChart->setText(tr("Show Trajectory Chart"));
    mActShowChart->setStatusTip(tr("Plot the path, drift and speed of the shots fired"));
    mActShowPointBlank->setText(tr("Point-Blank Range\u2026"));
    mActShowPointBlank->setStatusTip(
        tr("Where to sight in for a vital zone, and how far to shoot"));
    mActShowHitProbability->setText(tr("Hit Probability\u2026"));
    mActShowHitProbability->setStatusTip(
        tr("How far you can shoot and still put most of your shots in the vital zone"));
    mActShowRangeCard->setText(tr("Range Card\u2026"));
    mActShowRangeCard->setStatusTip(
        tr("A card to print: where the ball hits and what to dial, distance by distance"));
    mActClassicModel->setText(tr("Classic Model"));
    mActClassicModel->setStatusTip(
        tr("Fly shots with the original model: drop as free fall, power-law drag"));
    mActPointMassModel->setText(tr("Point-Mass Model (Standard Sphere)"));
    mActPointMassModel->setStatusTip(
        tr("Fly round balls with gravity and sphere drag, to compare with handbook tables"));
    mActMetricUnits->setText(tr("Metric Units"));
    mActMetricUnits->setStatusTip(
        tr("Type and read millimetres, grams, metres, m/s, centimetres and degrees Celsius"));
    mActShowAir->setText(tr("Air\u2026"));
    mActShowAir->setStatusTip(tr("Station or sea-level pressure and humidity, with the density "
                                 "altitude they give"));
    mActShowPointMass->setText(tr("Point-Mass Settings\u2026"));
    mActShowPointMass->setStatusTip(
        tr("Drag table, ballistic coefficient, shooting angle and wind direction"));
    groupBox->setTitle(tr("Conditions"));
    // The altitude's row has a label like the others, so no row is skipped here, unlike in
    // showUnits().
    for (const auto &[field, names] : entryRows())
        (this->*names->label)->setText(parameterLabel(field->parameter));
    mRunSimulation->setStatusTip(tr("Click to start simulation"));
    mRunSimulation->setText(tr("FIRE!"));
    mCreateFile->setStatusTip(tr("Create a file for a spreadsheet"));
    mCreateFile->setText(tr("Create Data File"));
    groupBox_2->setTitle(tr("Results"));
    // Each call puts the tips back to imperial units, so when metric units are in use showUnits()
    // has to be called again afterwards.
    showUnits(UnitSystem::Imperial);
    menuMake_Force_Table->setTitle(tr("Data"));
    menuLoads->setTitle(tr("Loads"));
    mActSaveLoad->setText(tr("Save Load\u2026"));
    mActSaveLoad->setStatusTip(tr("Keep the stored values and the model under a name"));
    mActOpenLoad->setText(tr("Open Load\u2026"));
    mActOpenLoad->setStatusTip(tr("Enter a saved load's values in the fields"));
    mActExportLoads->setText(tr("Export\u2026"));
    mActExportLoads->setStatusTip(tr("Write every saved load to a file to share"));
    mActImportLoads->setText(tr("Import\u2026"));
    mActImportLoads->setStatusTip(tr("Add the loads of a shared file to the book"));
    menuHelp->setTitle(tr("Help"));
    mActShowHelp->setText(tr("Vellaro Simulator Help"));
    mActShowHelp->setStatusTip(
        tr("Read the manual: the fields, the table, the windows and the files"));
    mActShowAbout->setText(tr("About Vellaro Simulator"));
    mActShowAbout->setStatusTip(
        tr("The version, the licence, and where the loads and settings are kept"));
}

void VellaroForm::showUnits(UnitSystem units)
{
    // Only the status tips change; the numbers in the entries are not converted here. The
    // altitude's list has no edit member and is passed over.
    for (const auto &[field, names] : entryRows())
        if (names->edit)
            (this->*names->edit)->setStatusTip(parameterStatusTip(field->parameter, units));
}
