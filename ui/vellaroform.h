#pragma once

#include "units.h"

#include <QCoreApplication>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QStatusBar;
class QTextBrowser;
class QVBoxLayout;
class QWidget;
enum class Parameter;

// Non-owning pointers to every action, widget, layout and spacer of the main
// window, in the order they are created; that order is also the tab order.
// Everything belongs to the window's object tree.
struct VellaroForm {
    QAction *mActShowForce = nullptr;
    QAction *mActShowChart = nullptr;
    QAction *mActShowPointBlank = nullptr;
    QAction *mActShowRangeCard = nullptr;
    // The model FIRE! and the force table use; one of the two is checked.
    QActionGroup *mModelGroup = nullptr;
    QAction *mActClassicModel = nullptr;
    QAction *mActPointMassModel = nullptr;
    QAction *mActMetricUnits = nullptr;
    QAction *mActShowPointMass = nullptr;
    QAction *mActShowAir = nullptr;
    // The load book's commands, in the "Loads" menu.
    QAction *mActSaveLoad = nullptr;
    QAction *mActOpenLoad = nullptr;
    QAction *mActExportLoads = nullptr;
    QAction *mActImportLoads = nullptr;
    // The Help menu's: the manual's window (F1) and About.
    QAction *mActShowHelp = nullptr;
    QAction *mActShowAbout = nullptr;
    QAction *mActShowHitProbability = nullptr;
    QWidget *centralWidget = nullptr;
    QHBoxLayout *horizontalLayout_11 = nullptr;
    QGroupBox *groupBox = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QLabel *label = nullptr;
    QLineEdit *mEditCaliber = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *mEditWeight = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *mEditVelocity = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *mEditSight = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QSpacerItem *horizontalSpacer_5 = nullptr;
    QLabel *label_5 = nullptr;
    QLineEdit *mEditAim = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QSpacerItem *horizontalSpacer_6 = nullptr;
    QLabel *label_6 = nullptr;
    QLineEdit *mEditWind = nullptr;
    QHBoxLayout *horizontalLayout_10 = nullptr;
    QSpacerItem *horizontalSpacer_10 = nullptr;
    QLabel *label_7 = nullptr;
    QComboBox *mAltitude = nullptr;
    QHBoxLayout *horizontalLayout_9 = nullptr;
    QSpacerItem *horizontalSpacer_9 = nullptr;
    QLabel *label_8 = nullptr;
    QLineEdit *mEditTemp = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QPushButton *mRunSimulation = nullptr;
    QSpacerItem *horizontalSpacer_7 = nullptr;
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QCheckBox *mCreateFile = nullptr;
    QSpacerItem *horizontalSpacer_8 = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QTextBrowser *mShowResults = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *menuMake_Force_Table = nullptr;
    QMenu *menuLoads = nullptr;
    QMenu *menuHelp = nullptr;
    QStatusBar *statusBar = nullptr;

    void setupForm(QMainWindow *window);
    // The typed value's entry, none for the altitude's list and the values
    // the form does not show.
    QLineEdit *edit(Parameter parameter) const;
    void retranslateForm(QMainWindow *window);
    // The fields' tips name the units they are typed in, as their rows say.
    void showUnits(UnitSystem units);

    // Its texts are the main window's, whose object name is their context.
    Q_DECLARE_TR_FUNCTIONS(VellaroClass)
};
