// The window in German, French and Italian from the translations it carries,
// English as written when the system asks for none of them, how the language
// is chosen, and numbers typed with a decimal comma.

#include "hitprobabilitywindow.h"
#include "language.h"
#include "languagechoice.h"
#include "temporarydirectory.h"
#include "typednumber.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLocale>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>

#include <memory>

// Qt Test runs each private slot as a test, with init before and cleanup after it, and again
// around every data row. A slot ending in _data fills the table from which the slot of the same
// name, without the ending, fetches its row. What one row changes outside its window (translators,
// the typed comma, the settings) therefore has to be undone in init or cleanup.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void translatedWindow_data();
    void translatedWindow();
    void englishUnderTheCLocale();
    void languageChosen_data();
    void languageChosen();
    void commandLine_data();
    void commandLine();
    void choiceIsRememberedForTheNextStart();
    void decimalComma_data();
    void decimalComma();
    void decimalCommaInTheCard_data();
    void decimalCommaInTheCard();
    void unitNamedInTheLanguage_data();
    void unitNamedInTheLanguage();

private:
    // The menu bar's titles, left to right.
    static QStringList menuTitles(const Vellaro &window);
    // Loads > Export... on an empty book, and the status line it leaves.
    static QString exportFromAnEmptyBook(const WindowDriver &driver);
    // Settings > Language..., the dialog it opens.
    static LanguageDialog *openLanguageDialog(const WindowDriver &driver);

    // Made anew by init and released by cleanup, so that its life spans one test row. It is a
    // pointer because the object has to be replaced between rows while the test object stays.
    std::unique_ptr<InTemporaryDirectory> mDirectory;
};

void TestLanguage::init()
{
    mDirectory = std::make_unique<InTemporaryDirectory>();
    QVERIFY(mDirectory->isValid());
    // A language stored by an earlier row or run would be found here.
    // choiceIsRememberedForTheNextStart expects the dialog to start at index 0, which holds only
    // while nothing is remembered.
    QSettings().clear();
}

void TestLanguage::cleanup()
{
    // A translator leaves the application as it is destroyed.
    qDeleteAll(qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly));
    // The typed comma is set by a free function before a window exists, so it outlives the window
    // of the row that set it. Turned off here, a German row cannot make the English row after it
    // accept 0,45.
    setDecimalCommaTyped(false);
    mDirectory.reset();
}

// Takes the texts from the actions of the menu bar in their order, so a moved menu fails the
// comparison as a wrong word does. The text is taken whole: an ampersand marking a shortcut would
// be part of it.
QStringList TestLanguage::menuTitles(const Vellaro &window)
{
    QStringList titles;
    for (const QAction *menu : window.menuBar()->actions())
        titles << menu->text();
    return titles;
}

QString TestLanguage::exportFromAnEmptyBook(const WindowDriver &driver)
{
    // The book's path has to be set before the action is triggered. It names a file that no test
    // here writes loads to, and the export then has nothing to work on.
    driver.window->setLoadBookPath(QDir::current().filePath(QStringLiteral("loads.sqlite")));
    driver.widget<QAction>("mActExportLoads")->trigger();
    // Read straight after the trigger, with no wait between: the message has to be in the status
    // line by the time the action returns.
    return driver.window->statusBar()->currentMessage();
}

// Gives null when the action left no dialog under the window, or when the dialog was not exposed
// within Qt Test's default wait. Callers check the pointer before they use it.
LanguageDialog *TestLanguage::openLanguageDialog(const WindowDriver &driver)
{
    // A dialog closed before is deleted once the events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // findChild gives the first match. With an earlier dialog still waiting for its deletion, the
    // second opening in choiceIsRememberedForTheNextStart could find the old dialog in place of
    // the new one.
    driver.widget<QAction>("mActLanguage")->trigger();
    auto *dialog = driver.window->findChild<LanguageDialog *>();
    return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// The first column is the language to install and the others are the texts expected under it, one
// from each place where the window shows words: menus, button, group title, status tip, message,
// standard button and refusal.
void TestLanguage::translatedWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("fire");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("chartTip");
    QTest::addColumn<QString>("nothingToExport");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("refusal");

    // The dictionary's words, and Qt's own for its standard button.
    QTest::newRow("de") << "de" << QStringList { "Daten", "Ladungen", "Einstellungen", "Hilfe" }
                        << "FEUER!"
                        << "Bedingungen"
                        << "Flugbahn, Abdrift und Geschwindigkeit der abgegebenen Schüsse "
                           "zeichnen"
                        << "Das Ladungsbuch enthält keine Ladungen zum Exportieren"
                        << "Abbrechen"
                        << "Fehler Kaliber muss kleiner als 1.5 sein";
    // French sets a no-break space (U+00A0) before the exclamation mark, and a plain space would
    // fail the comparison. The limit in the refusal keeps its point, 1.5, in all three languages;
    // translatedWindow does not turn the typed comma on.
    QTest::newRow("fr") << "fr" << QStringList { "Données", "Charges", "Paramètres", "Aide" }
                        << "FEU\u00a0!"
                        << "Conditions"
                        << "Tracer la trajectoire, la dérive et la vitesse des tirs effectués"
                        << "Le carnet de charges ne contient aucune charge à exporter"
                        << "Annuler"
                        << "Erreur Le calibre doit être inférieur à 1.5";
    QTest::newRow("it") << "it" << QStringList { "Dati", "Cariche", "Impostazioni", "Aiuto" }
                        << "FUOCO!"
                        << "Condizioni"
                        << "Traccia traiettoria, deriva e velocità dei colpi sparati"
                        << "L'archivio delle cariche non contiene cariche da esportare"
                        << "Annulla"
                        << "Errore Il calibro deve essere minore di 1.5";
}

void TestLanguage::translatedWindow()
{
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, fire);
    QFETCH(QString, conditions);
    QFETCH(QString, chartTip);
    QFETCH(QString, nothingToExport);
    QFETCH(QString, cancel);
    QFETCH(QString, refusal);

    // Installed before the window is built, so that the texts set while it is constructed already
    // pass through the translators.
    installTranslations(*qApp, language);
    const WindowDriver driver;
    QCOMPARE(menuTitles(*driver.window), menus);
    // A caliber of 2 lies above the limit of 1.5 named in the refusal, which brings a translated
    // message with a number put into it to the pane.
    driver.type("mEditCaliber", QStringLiteral("2"));
    QVERIFY2(driver.paneText().contains(refusal), qPrintable(driver.paneText()));
    QCOMPARE(driver.widget<QPushButton>("mRunSimulation")->text(), fire);
    QCOMPARE(driver.widget<QGroupBox>("groupBox")->title(), conditions);
    QCOMPARE(driver.widget<QAction>("mActShowChart")->statusTip(), chartTip);
    QCOMPARE(exportFromAnEmptyBook(driver), nothingToExport);
    LanguageDialog *dialog = openLanguageDialog(driver);
    QVERIFY(dialog);
    QCOMPARE(
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text(), cancel);
    dialog->reject();
}

void TestLanguage::englishUnderTheCLocale()
{
    // CTest runs this program with LANG=C, and no LC_ALL, LC_MESSAGES or LANGUAGE.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    // With no option and nothing remembered, the system's list alone decides. "C" matches none of
    // the translated languages, which leaves English.
    const QString language = windowLanguage(QString(), QString(), QLocale::system().uiLanguages());
    QCOMPARE(language, QStringLiteral("en"));
    installTranslations(*qApp, language);
    // English is the text in the source, so choosing it installs no translator at all. A
    // translator left behind by an earlier row would be found here as well.
    QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
    QVERIFY(!writesDecimalComma(language));

    const WindowDriver driver;
    QCOMPARE(menuTitles(*driver.window), QStringList({ "Data", "Loads", "Settings", "Help" }));
    QCOMPARE(driver.widget<QPushButton>("mRunSimulation")->text(), QStringLiteral("FIRE!"));
    QCOMPARE(driver.widget<QGroupBox>("groupBox")->title(), QStringLiteral("Conditions"));
    QCOMPARE(driver.widget<QAction>("mActShowChart")->statusTip(),
        QStringLiteral("Plot the path, drift and speed of the shots fired"));
    QCOMPARE(
        exportFromAnEmptyBook(driver), QStringLiteral("The load book holds no loads to export"));
}

// The rows show the order of precedence: the option beats the remembered language, which beats the
// system's list. The system's list is read from the front, its first language that the window has
// wins, and the region does not matter: ja-JP is passed over and it-IT gives "it".
void TestLanguage::languageChosen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("language");

    QTest::newRow("the system's German") << ""
                                         << "" << QStringList { "de-DE", "en-US" } << "de";
    QTest::newRow("Swiss French") << ""
                                  << "" << QStringList { "fr-CH", "fr" } << "fr";
    QTest::newRow("an unspoken language, then Italian")
        << ""
        << "" << QStringList { "ja-JP", "it-IT" } << "it";
    // English counts as a match and ends the search. Treating it as a mere fallback would go on to
    // "de" here.
    QTest::newRow("English before German") << ""
                                           << "" << QStringList { "en-GB", "de" } << "en";
    QTest::newRow("C") << ""
                       << "" << QStringList { "C" } << "en";
    QTest::newRow("none spoken") << ""
                                 << "" << QStringList { "es-ES", "pt" } << "en";
    QTest::newRow("remembered over the system") << ""
                                                << "fr" << QStringList { "de-DE" } << "fr";
    // An empty remembered value stands for the system's choice and not for English, so "it" comes
    // through.
    QTest::newRow("remembered as the system's") << ""
                                                << "" << QStringList { "it" } << "it";
    QTest::newRow("the command line over the remembered")
        << "it"
        << "fr" << QStringList { "de-DE" } << "it";
    QTest::newRow("English on the command line") << "en"
                                                 << "de" << QStringList { "de" } << "en";
}

void TestLanguage::languageChosen()
{
    QFETCH(QString, option);
    QFETCH(QString, remembered);
    QFETCH(QStringList, system);
    QFETCH(QString, language);

    QCOMPARE(windowLanguage(option, remembered, system), language);
}

// Arguments include the program's name first, as main receives them. An empty refusal marks a row
// that has to succeed; for a refused row the language column is not looked at.
void TestLanguage::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal");

    // No option at all is a success with an empty language, which windowLanguage then passes over
    // in favour of the remembered one or the system's.
    QTest::newRow("none") << QStringList { "vellaro" } << ""
                          << "";
    QTest::newRow("German") << QStringList { "vellaro", "--lang", "de" } << "de"
                            << "";
    QTest::newRow("with =") << QStringList { "vellaro", "--lang=fr" } << "fr"
                            << "";
    QTest::newRow("English") << QStringList { "vellaro", "--lang", "en" } << "en"
                             << "";
    // Both spellings may be mixed on one line, and the later one counts whichever way it is
    // written.
    QTest::newRow("the last wins") << QStringList { "vellaro", "--lang", "de", "--lang=it" } << "it"
                                   << "";
    QTest::newRow("unspoken") << QStringList { "vellaro", "--lang", "es" } << ""
                              << "--lang takes de, fr, it or en, not 'es'";
    // An option given with nothing after the equals sign is refused, unlike an option left out.
    // Both would otherwise end as the same empty string.
    QTest::newRow("empty") << QStringList { "vellaro", "--lang=" } << ""
                           << "--lang takes de, fr, it or en, not ''";
    QTest::newRow("without a value") << QStringList { "vellaro", "--lang" } << ""
                                     << "--lang needs a language: de, fr, it or en";
}

void TestLanguage::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, refusal);

    const Outcome<QString> option = languageOption(arguments);
    // The outcome has to succeed exactly when the row names no refusal. After that only the side
    // that exists is read: the value of a success or the reason of a failure.
    QCOMPARE(option.ok(), refusal.isEmpty());
    if (option)
        QCOMPARE(option.value(), language);
    else
        QCOMPARE(option.reason(), refusal);
}

void TestLanguage::choiceIsRememberedForTheNextStart()
{
    const WindowDriver driver;
    LanguageDialog *dialog = openLanguageDialog(driver);
    QVERIFY(dialog);
    auto *list = dialog->findChild<QComboBox *>(QStringLiteral("mLanguage"));
    QCOMPARE(list->currentIndex(), 0); // the system's, until one is chosen
    list->setFocus();
    // Two presses go from index 0 to index 2, where German stands. The box needs the focus first,
    // and a language put in above German would change the number of presses.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("Deutsch"));
    QTest::mouseClick(
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // What is stored is the language's code, not the name shown in the list, so it can be handed
    // to windowLanguage at the next start.
    QCOMPARE(QSettings().value(QLatin1String(LanguageChoice::kLanguageKey)).toString(),
        QStringLiteral("de"));
    // Said, and not applied before the next start.
    QCOMPARE(driver.window->statusBar()->currentMessage(),
        QStringLiteral("The window changes to the language chosen at the next start."));
    QCOMPARE(driver.widget<QPushButton>("mRunSimulation")->text(), QStringLiteral("FIRE!"));

    // The pointer is taken afresh because opening deletes the dialog closed before, and the list
    // found in that one goes with it. The new dialog has to show German from the stored setting.
    dialog = openLanguageDialog(driver);
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("mLanguage"))->currentText(),
        QStringLiteral("Deutsch"));
    dialog->reject();
}

void TestLanguage::decimalComma_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("caliber");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("German comma") << "de"
                                  << "0,45" << 0.45 << "";
    // Turning the comma on does not turn the point off: 0.45 typed under German still gives 0.45.
    QTest::newRow("German point") << "de"
                                  << "0.45" << 0.45 << "";
    QTest::newRow("French comma") << "fr"
                                  << "0,58" << 0.58 << "";
    // Refused input leaves the shot as it was, so the caliber expected is the 0.5 a new window
    // starts with and not a number read from part of the text, such as 0.
    QTest::newRow("English comma") << "en"
                                   << "0,45" << 0.5 << "Caliber is not a valid number";
}

void TestLanguage::decimalComma()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(double, caliber);
    QFETCH(QString, refusal);

    // Only the way numbers are read is switched here. No translator is installed, which is why the
    // refusal is expected in English.
    setDecimalCommaTyped(writesDecimalComma(language));
    const WindowDriver driver;
    driver.type("mEditCaliber", typed);
    QCOMPARE(driver.shot().mCaliber, caliber);
    if (refusal.isEmpty())
        QVERIFY(driver.paneText().isEmpty());
    else
        QVERIFY2(driver.paneText().contains(refusal), qPrintable(driver.paneText()));
}

void TestLanguage::decimalCommaInTheCard_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");

    QTest::newRow("German zone") << "de"
                                 << "mZone"
                                 << "6,5" << 6.5;
    QTest::newRow("German point") << "de"
                                  << "mZone"
                                  << "6.5" << 6.5;
    QTest::newRow("Italian zone") << "it"
                                  << "mZone"
                                  << "7,5" << 7.5;
}

void TestLanguage::decimalCommaInTheCard()
{
    QFETCH(QString, language);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(double, value);

    setDecimalCommaTyped(writesDecimalComma(language));
    const WindowDriver driver;
    // The box looked up next belongs to the range card's window, so that has to be open first.
    driver.widget<QAction>("mActShowRangeCard")->trigger();
    auto *field = driver.window->findChild<QDoubleSpinBox *>(box);
    QVERIFY(field);
    QVERIFY(QTest::qWaitForWindowExposed(field->window()));
    driver.focus(field);
    // The old value is selected and deleted before typing. Otherwise the digits would be inserted
    // into the number already in the box.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, typed);
    // Tab, as Return would press the dialog's default button.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->value(), value);
}

// The field column holds the object name of a line edit, and the tip is its whole status tip. Each
// row proves that the unit inside the sentence was translated along with the rest.
void TestLanguage::unitNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tip");

    // The hit probability window's tips, with the unit's name in the dictionary's words.
    QTest::newRow("de zone") << "de"
                             << "mEditZone"
                             << "Durchmesser der Vitalzone, in Zoll";
    QTest::newRow("fr zone") << "fr"
                             << "mEditZone"
                             << "Diamètre de la zone vitale, en pouces";
    QTest::newRow("it zone") << "it"
                             << "mEditZone"
                             << "Diametro della zona vitale, in pollici";
    QTest::newRow("fr velocity SD")
        << "fr"
        << "mEditVelocitySd"
        << "Écart-type de la vitesse initiale de la charge, en pieds par seconde";
    QTest::newRow("fr wind SD")
        << "fr"
        << "mEditWindSd"
        << "De combien votre estimation du vent peut se tromper (un écart-type), en miles "
           "par heure";
    QTest::newRow("it energy") << "it"
                               << "mEditEnergy"
                               << "Energia minima che la palla deve conservare, in piedi-libbra; "
                                  "0 per nessuna";
}

void TestLanguage::unitNamedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, tip);

    // Installed before both windows are built, as the tip is put together with the unit's name in
    // it.
    installTranslations(*qApp, language);
    const WindowDriver driver;
    driver.widget<QAction>("mActShowHitProbability")->trigger();
    auto *window = driver.window->findChild<HitProbabilityWindow *>();
    QVERIFY(window);
    QCOMPARE(window->findChild<QLineEdit *>(field)->statusTip(), tip);
}

// QTEST_MAIN supplies main and the application object that qApp refers to above. The moc file is
// included by hand because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
