<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About Vellaro Simulator</source>
            <translation>Über Vellaro Simulator</translation>
        </message>
        <message>
            <source>Vellaro Simulator</source>
            <translation>Vellaro Simulator</translation>
        </message>
        <message>
            <source>Flies a bullet or a round ball and tabulates its trajectory.</source>
            <translation>Simuliert den Flug eines Geschosses oder einer Rundkugel und gibt die Flugbahn als Tabelle aus.</translation>
        </message>
        <message>
            <source>Version:</source>
            <translation>Version:</translation>
        </message>
        <message>
            <source>Licence:</source>
            <translation>Lizenz:</translation>
        </message>
        <message>
            <source>Qt version:</source>
            <translation>Qt-Version:</translation>
        </message>
        <message>
            <source>Load book:</source>
            <translation>Ladungsbuch:</translation>
        </message>
        <message>
            <source>Settings:</source>
            <translation>Einstellungen:</translation>
        </message>
        <message>
            <source>Licence</source>
            <translation>Lizenz</translation>
        </message>
    </context>
    <context>
        <name>AirWindow</name>
        <message>
            <source>Air</source>
            <translation>Luft</translation>
        </message>
        <message>
            <source>Standard air at the altitude</source>
            <translation>Normalluft der Höhe</translation>
        </message>
        <message>
            <source>Station pressure (a barometer here)</source>
            <translation>Stationsdruck (Barometer vor Ort)</translation>
        </message>
        <message>
            <source>Sea-level pressure (a weather report)</source>
            <translation>Luftdruck auf Meereshöhe (Wetterbericht)</translation>
        </message>
        <message>
            <source>Where the air's pressure comes from</source>
            <translation>Woher der Luftdruck stammt</translation>
        </message>
        <message>
            <source>&amp;Air:</source>
            <translation>&amp;Luft:</translation>
        </message>
        <message>
            <source>Density:</source>
            <translation>Dichte:</translation>
        </message>
        <message>
            <source>Density altitude:</source>
            <translation>Dichtehöhe:</translation>
        </message>
        <message>
            <source>The temperature and altitude are the main window's. The air applies at the next FIRE!.</source>
            <translation>Temperatur und Höhe stammen aus dem Hauptfenster. Die Luft gilt ab dem nächsten FEUER!.</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Trajectory chart</source>
            <translation>Flugbahndiagramm</translation>
        </message>
        <message>
            <source>Each shot fired with FIRE! is plotted here.</source>
            <translation>Jeder mit FEUER! abgegebene Schuss wird hier gezeichnet.</translation>
        </message>
    </context>
    <context>
        <name>ChartWindow</name>
        <message>
            <source>Trajectory Chart</source>
            <translation>Flugbahndiagramm</translation>
        </message>
        <message>
            <source>Trajectory chart window</source>
            <translation>Fenster des Flugbahndiagramms</translation>
        </message>
        <message>
            <source>&amp;Range:</source>
            <translation>&amp;Entfernung:</translation>
        </message>
        <message>
            <source>How far the chart shows; each panel fits what is shown</source>
            <translation>Wie weit das Diagramm reicht; jedes Feld passt sich dem Gezeigten an</translation>
        </message>
        <message>
            <source>Whole flight</source>
            <translation>Ganze Flugbahn</translation>
        </message>
        <message>
            <source>&amp;Clear</source>
            <translation>&amp;Leeren</translation>
        </message>
        <message>
            <source>Remove every shot from the chart</source>
            <translation>Alle Schüsse aus dem Diagramm entfernen</translation>
        </message>
        <message>
            <source>&amp;Save Image…</source>
            <translation>Bild &amp;speichern…</translation>
        </message>
        <message>
            <source>Write the chart as a PNG, SVG or PDF file</source>
            <translation>Das Diagramm als PNG-, SVG- oder PDF-Datei speichern</translation>
        </message>
        <message>
            <source>Chart saved as '%1'</source>
            <translation>Diagramm gespeichert als „%1“</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>PNG-Bild (*.png)</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>SVG-Zeichnung (*.svg)</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <translation>PDF-Dokument (*.pdf)</translation>
        </message>
        <message>
            <source>Save Image</source>
            <translation>Bild speichern</translation>
        </message>
    </context>
    <context>
        <name>ErrorLine</name>
        <message>
            <source>&lt;b&gt;Error&lt;/b&gt; %1</source>
            <translation>&lt;b&gt;Fehler&lt;/b&gt; %1</translation>
        </message>
        <message>
            <source>Could not write '%1': %2</source>
            <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
        </message>
    </context>
    <context>
        <name>FitDialog</name>
        <message>
            <source>Fit to a Measurement</source>
            <translation>An eine Messung anpassen</translation>
        </message>
        <message>
            <source>What you measured, at a whole distance:</source>
            <translation>Was Sie gemessen haben, auf einer ganzzahligen Entfernung:</translation>
        </message>
        <message>
            <source>Speed (a chronograph's reading)</source>
            <translation>Geschwindigkeit (Anzeige eines Chronographen)</translation>
        </message>
        <message>
            <source>Group's height against the line of sight</source>
            <translation>Höhe der Trefferlage zur Visierlinie</translation>
        </message>
        <message>
            <source>Measurement</source>
            <translation>Messung</translation>
        </message>
        <message>
            <source>&amp;Measurement:</source>
            <translation>&amp;Messung:</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Entfernung</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Entfernung:</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>&amp;Value:</source>
            <translation>&amp;Wert:</translation>
        </message>
        <message>
            <source>&amp;Fit</source>
            <translation>&amp;Anpassen</translation>
        </message>
        <message>
            <source>&amp;Use</source>
            <translation>Ü&amp;bernehmen</translation>
        </message>
        <message>
            <source>The units are now metric: distances in metres, speeds in m/s, heights in cm.</source>
            <translation>Die Einheiten sind jetzt metrisch: Entfernungen in Metern, Geschwindigkeiten in m/s, Höhen in cm.</translation>
        </message>
        <message>
            <source>The units are now imperial: distances in yards, speeds in ft/s, heights in inches.</source>
            <translation>Die Einheiten sind jetzt angloamerikanisch: Entfernungen in Yards, Geschwindigkeiten in ft/s, Höhen in Zoll.</translation>
        </message>
        <message>
            <source>Distance from the muzzle in whole metres, %1 to %2</source>
            <translation>Entfernung von der Mündung in ganzen Metern, %1 bis %2</translation>
        </message>
        <message>
            <source>Distance from the muzzle in whole yards, %1 to %2</source>
            <translation>Entfernung von der Mündung in ganzen Yards, %1 bis %2</translation>
        </message>
        <message>
            <source>The speed your chronograph read there, in metres per second</source>
            <translation>Die Geschwindigkeit, die Ihr Chronograph dort gemessen hat, in Metern pro Sekunde</translation>
        </message>
        <message>
            <source>The speed your chronograph read there, in feet per second</source>
            <translation>Die Geschwindigkeit, die Ihr Chronograph dort gemessen hat, in Fuß pro Sekunde</translation>
        </message>
        <message>
            <source>The height of the group's centre above the line of sight, in centimetres; negative below it. Past the sight-in distance.</source>
            <translation>Die Höhe der Mitte der Trefferlage über der Visierlinie, in Zentimetern; negativ darunter. Jenseits der Einschießentfernung.</translation>
        </message>
        <message>
            <source>The height of the group's centre above the line of sight, in inches; negative below it. Past the sight-in distance.</source>
            <translation>Die Höhe der Mitte der Trefferlage über der Visierlinie, in Zoll; negativ darunter. Jenseits der Einschießentfernung.</translation>
        </message>
        <message>
            <source>Form factor %1 entered in the settings.</source>
            <translation>Formfaktor %1 in die Einstellungen übernommen.</translation>
        </message>
        <message>
            <source>Ballistic coefficient %1 entered in the settings.</source>
            <translation>Ballistischer Koeffizient %1 in die Einstellungen übernommen.</translation>
        </message>
        <message>
            <source>Form factor %1: the model gives %2 at %3 %4, against %5 measured.</source>
            <translation>Formfaktor %1: Das Modell ergibt %2 auf %3 %4, gegenüber %5 gemessen.</translation>
        </message>
        <message>
            <source>Ballistic coefficient %1: the model gives %2 at %3 %4, against %5 measured.</source>
            <translation>Ballistischer Koeffizient %1: Das Modell ergibt %2 auf %3 %4, gegenüber %5 gemessen.</translation>
        </message>
    </context>
    <context>
        <name>HitFields</name>
        <message>
            <source>Threshold is not a valid number</source>
            <translation>Schwelle ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Threshold must be greater than 50 %.</source>
            <translation>Schwelle muss größer als 50 % sein.</translation>
        </message>
        <message>
            <source>Threshold must be less than 99 %.</source>
            <translation>Schwelle muss kleiner als 99 % sein.</translation>
        </message>
        <message>
            <source>Group is not a valid number</source>
            <translation>Streukreis ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Group must be 0 in or more.</source>
            <translation>Streukreis muss 0 in oder mehr sein.</translation>
        </message>
        <message>
            <source>Group must be less than 20 in.</source>
            <translation>Streukreis muss kleiner als 20 in sein.</translation>
        </message>
        <message>
            <source>Group must be 0 cm or more.</source>
            <translation>Streukreis muss 0 cm oder mehr sein.</translation>
        </message>
        <message>
            <source>Group must be less than 50.8 cm.</source>
            <translation>Streukreis muss kleiner als 50.8 cm sein.</translation>
        </message>
        <message>
            <source>Velocity SD is not a valid number</source>
            <translation>Geschwindigkeitsstreuung (SD) ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Velocity SD must be 0 ft/s or more.</source>
            <translation>Geschwindigkeitsstreuung (SD) muss 0 ft/s oder mehr sein.</translation>
        </message>
        <message>
            <source>Velocity SD must be less than 100 ft/s.</source>
            <translation>Geschwindigkeitsstreuung (SD) muss kleiner als 100 ft/s sein.</translation>
        </message>
        <message>
            <source>Velocity SD must be 0 m/s or more.</source>
            <translation>Geschwindigkeitsstreuung (SD) muss 0 m/s oder mehr sein.</translation>
        </message>
        <message>
            <source>Velocity SD must be less than 30.4 m/s.</source>
            <translation>Geschwindigkeitsstreuung (SD) muss kleiner als 30.4 m/s sein.</translation>
        </message>
        <message>
            <source>Wind SD is not a valid number</source>
            <translation>Windstreuung (SD) ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Wind SD must be 0 mph or more.</source>
            <translation>Windstreuung (SD) muss 0 mph oder mehr sein.</translation>
        </message>
        <message>
            <source>Wind SD must be less than 20 mph.</source>
            <translation>Windstreuung (SD) muss kleiner als 20 mph sein.</translation>
        </message>
        <message>
            <source>Wind SD must be 0 m/s or more.</source>
            <translation>Windstreuung (SD) muss 0 m/s oder mehr sein.</translation>
        </message>
        <message>
            <source>Wind SD must be less than 8.9 m/s.</source>
            <translation>Windstreuung (SD) muss kleiner als 8.9 m/s sein.</translation>
        </message>
        <message>
            <source>Range SD is not a valid number</source>
            <translation>Entfernungsstreuung (SD) ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Range SD must be 0 yd or more.</source>
            <translation>Entfernungsstreuung (SD) muss 0 yd oder mehr sein.</translation>
        </message>
        <message>
            <source>Range SD must be less than 100 yd.</source>
            <translation>Entfernungsstreuung (SD) muss kleiner als 100 yd sein.</translation>
        </message>
        <message>
            <source>Range SD must be 0 m or more.</source>
            <translation>Entfernungsstreuung (SD) muss 0 m oder mehr sein.</translation>
        </message>
        <message>
            <source>Range SD must be less than 91.4 m.</source>
            <translation>Entfernungsstreuung (SD) muss kleiner als 91.4 m sein.</translation>
        </message>
    </context>
    <context>
        <name>HitPlot</name>
        <message>
            <source>Hit probability against distance</source>
            <translation>Trefferwahrscheinlichkeit über der Entfernung</translation>
        </message>
        <message>
            <source>Distance (%1)</source>
            <translation>Entfernung (%1)</translation>
        </message>
        <message>
            <source>%1 % wanted</source>
            <translation>%1 % verlangt</translation>
        </message>
        <message>
            <source>%1 kept to %2</source>
            <translation>%1 bis %2</translation>
        </message>
    </context>
    <context>
        <name>HitProbability</name>
        <message numerus="yes">
            <source>Even at %2 fewer than %n shots in %1 land in the %3 zone, holding dead on; practise or get closer.</source>
            <translation>
                <numerusform>Schon auf %2 treffen weniger als %n von %1 Schüssen die Zone von %3, Fleck gehalten; üben oder näher heran.</numerusform>
                <numerusform>Schon auf %2 treffen weniger als %n von %1 Schüssen die Zone von %3, Fleck gehalten; üben oder näher heran.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Even at %2 fewer than %n shots in %1 land in the %3 zone, holding for the range; practise or get closer.</source>
            <translation>
                <numerusform>Schon auf %2 treffen weniger als %n von %1 Schüssen die Zone von %3, nach Entfernung gehalten; üben oder näher heran.</numerusform>
                <numerusform>Schon auf %2 treffen weniger als %n von %1 Schüssen die Zone von %3, nach Entfernung gehalten; üben oder näher heran.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding dead on.</source>
            <translation>
                <numerusform>%n von %1 Schüssen treffen auf jeder berechneten Entfernung bis %3 die Zone von %2, Fleck gehalten.</numerusform>
                <numerusform>%n von %1 Schüssen treffen auf jeder berechneten Entfernung bis %3 die Zone von %2, Fleck gehalten.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding for the range.</source>
            <translation>
                <numerusform>%n von %1 Schüssen treffen auf jeder berechneten Entfernung bis %3 die Zone von %2, nach Entfernung gehalten.</numerusform>
                <numerusform>%n von %1 Schüssen treffen auf jeder berechneten Entfernung bis %3 die Zone von %2, nach Entfernung gehalten.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 the ball keeps less than %4.</source>
            <translation>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, Fleck gehalten; über %3 hinaus behält die Kugel weniger als %4.</numerusform>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, Fleck gehalten; über %3 hinaus behält die Kugel weniger als %4.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 the ball keeps less than %4.</source>
            <translation>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, nach Entfernung gehalten; über %3 hinaus behält die Kugel weniger als %4.</numerusform>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, nach Entfernung gehalten; über %3 hinaus behält die Kugel weniger als %4.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 practise or get closer.</source>
            <translation>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, Fleck gehalten; über %3 hinaus üben oder näher heran.</numerusform>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, Fleck gehalten; über %3 hinaus üben oder näher heran.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 practise or get closer.</source>
            <translation>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, nach Entfernung gehalten; über %3 hinaus üben oder näher heran.</numerusform>
                <numerusform>%n von %1 Schüssen treffen bis %3 die Zone von %2, nach Entfernung gehalten; über %3 hinaus üben oder näher heran.</numerusform>
            </translation>
        </message>
        <message>
            <source>The ball does not reach the first distance asked for.</source>
            <translation>Die Kugel erreicht die erste verlangte Entfernung nicht.</translation>
        </message>
        <message>
            <source>At %1 the ball keeps less than %2 already, so no distance is ethical.</source>
            <translation>Auf %1 behält die Kugel schon weniger als %2, daher ist keine Entfernung waidgerecht.</translation>
        </message>
    </context>
    <context>
        <name>HitProbabilityWindow</name>
        <message>
            <source>Hit Probability</source>
            <translation>Trefferwahrscheinlichkeit</translation>
        </message>
        <message>
            <source>&amp;Group:</source>
            <translation>T&amp;refferlage:</translation>
        </message>
        <message>
            <source>Ve&amp;locity SD:</source>
            <translation>&amp;V0-SD:</translation>
        </message>
        <message>
            <source>W&amp;ind SD:</source>
            <translation>&amp;Wind-SD:</translation>
        </message>
        <message>
            <source>Dead on</source>
            <translation>Fleck</translation>
        </message>
        <message>
            <source>For the range</source>
            <translation>Nach Entfernung</translation>
        </message>
        <message>
            <source>Hold on the zone's centre at every distance, or for the distance you judge</source>
            <translation>Auf jeder Entfernung die Mitte der Zone anhalten, oder nach der geschätzten Entfernung halten</translation>
        </message>
        <message>
            <source>&amp;Hold:</source>
            <translation>&amp;Haltepunkt:</translation>
        </message>
        <message>
            <source>&amp;Range SD:</source>
            <translation>Entfernungs-&amp;SD:</translation>
        </message>
        <message>
            <source>&amp;Vital Zone:</source>
            <translation>V&amp;italzone:</translation>
        </message>
        <message>
            <source>&amp;Threshold:</source>
            <translation>Mindest&amp;quote:</translation>
        </message>
        <message>
            <source>Minimum &amp;Energy:</source>
            <translation>&amp;Mindestenergie:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>every</source>
            <translation>alle</translation>
        </message>
        <message>
            <source>&amp;Distances:</source>
            <translation>&amp;Entfernungen:</translation>
        </message>
        <message>
            <source>Diameter of the vital zone, in %1</source>
            <translation>Durchmesser der Vitalzone, in %1</translation>
        </message>
        <message>
            <source>Extreme spread of a five-shot group at 100 m from the position you will shoot from, in centimetres</source>
            <translation>Größte Streuung einer Trefferlage aus fünf Schüssen auf 100 m aus der Stellung, aus der Sie schießen werden, in Zentimetern</translation>
        </message>
        <message>
            <source>Extreme spread of a five-shot group at 100 yd from the position you will shoot from, in inches</source>
            <translation>Größte Streuung einer Trefferlage aus fünf Schüssen auf 100 yd aus der Stellung, aus der Sie schießen werden, in Zoll</translation>
        </message>
        <message>
            <source>Standard deviation of the load's muzzle velocity, in %1</source>
            <translation>Standardabweichung der Mündungsgeschwindigkeit der Ladung, in %1</translation>
        </message>
        <message>
            <source>How far off your call of the wind may be (one standard deviation), in %1</source>
            <translation>Wie weit Ihre Windschätzung danebenliegen kann (eine Standardabweichung), in %1</translation>
        </message>
        <message>
            <source>How far off your estimate of the distance may be (one standard deviation), in %1; held for the range only</source>
            <translation>Wie weit Ihre Entfernungsschätzung danebenliegen kann (eine Standardabweichung), in %1; nur beim Halten nach Entfernung</translation>
        </message>
        <message>
            <source>The share of shots that must land in the zone, in percent</source>
            <translation>Der Anteil der Schüsse, der die Zone treffen muss, in Prozent</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in %1; 0 for none</source>
            <translation>Geringste Energie, die die Kugel behalten muss, in %1; 0 für keine</translation>
        </message>
        <message>
            <source>The last distance is before the first.</source>
            <translation>Die letzte Entfernung liegt vor der ersten.</translation>
        </message>
        <message>
            <source>At most %1 rows; these distances give %2.</source>
            <translation>Höchstens %1 Zeilen; diese Entfernungen ergeben %2.</translation>
        </message>
    </context>
    <context>
        <name>LanguageChoice</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Language…</source>
            <translation>Sprache…</translation>
        </message>
        <message>
            <source>Choose the language of the window</source>
            <translation>Die Sprache des Fensters wählen</translation>
        </message>
        <message>
            <source>The window changes to the language chosen at the next start.</source>
            <translation>Das Fenster wechselt beim nächsten Start in die gewählte Sprache.</translation>
        </message>
    </context>
    <context>
        <name>LanguageDialog</name>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>The system's language</source>
            <translation>Sprache des Systems</translation>
        </message>
        <message>
            <source>&amp;Language:</source>
            <translation>&amp;Sprache:</translation>
        </message>
        <message>
            <source>The window changes to the language chosen at the next start.</source>
            <translation>Das Fenster wechselt beim nächsten Start in die gewählte Sprache.</translation>
        </message>
    </context>
    <context>
        <name>LoadListModel</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Caliber (%1)</source>
            <translation>Kaliber (%1)</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <translation>Geschossgewicht (%1)</translation>
        </message>
        <message>
            <source>Velocity (m/s)</source>
            <translation>V0 (m/s)</translation>
        </message>
        <message>
            <source>Velocity (fps)</source>
            <translation>V0 (fps)</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
    </context>
    <context>
        <name>LoadPrompts</name>
        <message>
            <source>The load book '%1' cannot be used: %2</source>
            <translation>Das Ladungsbuch „%1“ kann nicht verwendet werden: %2</translation>
        </message>
    </context>
    <context>
        <name>LoadWorkflows</name>
        <message>
            <source>Loads (*.json);;All files (*)</source>
            <translation>Ladungen (*.json);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Load: %1</source>
            <translation>Ladung: %1</translation>
        </message>
        <message>
            <source>Save Load</source>
            <translation>Ladung speichern</translation>
        </message>
        <message>
            <source>The book already holds a load named “%1”. Replace it?</source>
            <translation>Das Buch enthält bereits eine Ladung namens „%1“. Ersetzen?</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Saved the load “%1”</source>
            <translation>Ladung „%1“ gespeichert</translation>
        </message>
        <message>
            <source>The load book holds no loads to export</source>
            <translation>Das Ladungsbuch enthält keine Ladungen zum Exportieren</translation>
        </message>
        <message>
            <source>Export Loads</source>
            <translation>Ladungen exportieren</translation>
        </message>
        <message>
            <source>Exported 1 load to %1</source>
            <translation>1 Ladung nach %1 exportiert</translation>
        </message>
        <message numerus="yes">
            <source>Exported %n loads to %1</source>
            <translation>
                <numerusform>%n Ladungen nach %1 exportiert</numerusform>
                <numerusform>%n Ladungen nach %1 exportiert</numerusform>
            </translation>
        </message>
        <message>
            <source>Import Loads</source>
            <translation>Ladungen importieren</translation>
        </message>
        <message>
            <source>Could not read '%1': %2</source>
            <translation>„%1“ konnte nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>'%1' holds no loads to import: %2</source>
            <translation>„%1“ enthält keine Ladungen zum Importieren: %2</translation>
        </message>
        <message>
            <source>The book already holds loads of these names:
%1

Replace them with the imported ones, skip the imported ones, or keep both (the imported ones renamed)?</source>
            <translation>Das Buch enthält bereits Ladungen mit diesen Namen:
%1

Sollen sie durch die importierten ersetzt, die importierten übersprungen oder beide behalten werden (die importierten umbenannt)?</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Überspringen</translation>
        </message>
        <message>
            <source>Keep Both</source>
            <translation>Beide behalten</translation>
        </message>
        <message>
            <source>Imported from %1: %2 added, %3 replaced, %4 skipped</source>
            <translation>Aus %1 importiert: %2 hinzugefügt, %3 ersetzt, %4 übersprungen</translation>
        </message>
    </context>
    <context>
        <name>ManualWindow</name>
        <message>
            <source>Vellaro Simulator Help</source>
            <translation>Vellaro Simulator-Hilfe</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>&amp;Find:</source>
            <translation>&amp;Suchen:</translation>
        </message>
        <message>
            <source>&amp;Previous</source>
            <translation>&amp;Vorherige</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Nächste</translation>
        </message>
        <message>
            <source>“%1” is not in the manual</source>
            <translation>„%1“ steht nicht im Handbuch</translation>
        </message>
    </context>
    <context>
        <name>OpenLoadDialog</name>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Open Load</source>
            <translation>Ladung öffnen</translation>
        </message>
        <message>
            <source>Filter by name or notes</source>
            <translation>Nach Name oder Notizen filtern</translation>
        </message>
        <message>
            <source>The load book holds no loads yet: Loads &gt; Save Load… adds one.</source>
            <translation>Das Ladungsbuch enthält noch keine Ladungen: Ladungen &gt; Ladung speichern… fügt eine hinzu.</translation>
        </message>
        <message>
            <source>Delete Load</source>
            <translation>Ladung löschen</translation>
        </message>
        <message>
            <source>Delete the load “%1” from the book? This cannot be undone.</source>
            <translation>Die Ladung „%1“ aus dem Buch löschen? Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
    </context>
    <context>
        <name>PointBlankWindow</name>
        <message>
            <source>Point-Blank Range</source>
            <translation>Fleckschussbereich</translation>
        </message>
        <message>
            <source>Vital Zone:</source>
            <translation>Vitalzone:</translation>
        </message>
        <message>
            <source>Minimum Energy:</source>
            <translation>Mindestenergie:</translation>
        </message>
        <message>
            <source>&amp;Use This Sight-In</source>
            <translation>Diese Einschießentfernung &amp;übernehmen</translation>
        </message>
        <message>
            <source>Enter the best sight-in as the sighting distance</source>
            <translation>Die beste Einschießentfernung in das Feld Einschießentfernung eintragen</translation>
        </message>
        <message>
            <source>Show on &amp;Chart</source>
            <translation>Im &amp;Diagramm zeigen</translation>
        </message>
        <message>
            <source>Open the trajectory chart to a little beyond the far limit</source>
            <translation>Das Flugbahndiagramm bis etwas über die ferne Grenze öffnen</translation>
        </message>
        <message>
            <source>Height of the vital zone, in centimetres</source>
            <translation>Höhe der Vitalzone, in Zentimetern</translation>
        </message>
        <message>
            <source>Height of the vital zone, in inches</source>
            <translation>Höhe der Vitalzone, in Zoll</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in joules; 0 for none</source>
            <translation>Geringste Energie, die die Kugel behalten muss, in Joule; 0 für keine</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in foot-pounds; 0 for none</source>
            <translation>Geringste Energie, die die Kugel behalten muss, in Foot-Pound; 0 für keine</translation>
        </message>
    </context>
    <context>
        <name>PointMassWindow</name>
        <message>
            <source>%1, a head wind</source>
            <translation>%1, Gegenwind</translation>
        </message>
        <message>
            <source>%1, from the right</source>
            <translation>%1, von rechts</translation>
        </message>
        <message>
            <source>%1, from behind</source>
            <translation>%1, von hinten</translation>
        </message>
        <message>
            <source>%1, from the left</source>
            <translation>%1, von links</translation>
        </message>
        <message>
            <source>Point-Mass Settings</source>
            <translation>Einstellungen des Punktmassenmodells</translation>
        </message>
        <message>
            <source>Standard sphere (round ball)</source>
            <translation>Standardkugel (Rundkugel)</translation>
        </message>
        <message>
            <source>G1 (flat-base bullet)</source>
            <translation>G1 (Flachbodengeschoss)</translation>
        </message>
        <message>
            <source>G7 (boat-tail bullet)</source>
            <translation>G7 (Boattail-Geschoss)</translation>
        </message>
        <message>
            <source>The drag table the point-mass model flies with</source>
            <translation>Die Widerstandstabelle, mit der das Punktmassenmodell rechnet</translation>
        </message>
        <message>
            <source>Drag Table</source>
            <translation>Widerstandstabelle</translation>
        </message>
        <message>
            <source>Drag &amp;Table:</source>
            <translation>Widerstands&amp;tabelle:</translation>
        </message>
        <message>
            <source>0 = 12 o'clock, a head wind; 90 = 3 o'clock, from the right; 180 = 6 o'clock, from behind; 270 = 9 o'clock, from the left</source>
            <translation>0 = 12 Uhr, Gegenwind; 90 = 3 Uhr, von rechts; 180 = 6 Uhr, von hinten; 270 = 9 Uhr, von links</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Which way the rifling turns, seen from behind; the spin drifts the bullet that way</source>
            <translation>In welche Richtung der Drall dreht, von hinten gesehen; der Drall lenkt das Geschoss dorthin ab</translation>
        </message>
        <message>
            <source>Twist Hand</source>
            <translation>Drallrichtung</translation>
        </message>
        <message>
            <source>Twist &amp;Hand:</source>
            <translation>Drall&amp;richtung:</translation>
        </message>
        <message>
            <source>Fit to a &amp;Measurement…</source>
            <translation>An &amp;Messung anpassen…</translation>
        </message>
        <message>
            <source>Find the form factor or coefficient from a speed or a group's height you measured</source>
            <translation>Formfaktor oder Koeffizient aus einer gemessenen Geschwindigkeit oder Höhe der Trefferlage bestimmen</translation>
        </message>
        <message>
            <source>These settings apply at the next FIRE!.</source>
            <translation>Diese Einstellungen gelten beim nächsten FEUER!.</translation>
        </message>
        <message>
            <source>The classic model uses none of these settings; choose Data &gt; Point-Mass Model to fly with them.</source>
            <translation>Das klassische Modell nutzt keine dieser Einstellungen; wählen Sie Daten &gt; Punktmassenmodell, um mit ihnen zu rechnen.</translation>
        </message>
        <message>
            <source>A round ball needs no spin to fly point first; a bullet's length and twist go with G1 or G7.</source>
            <translation>Eine Rundkugel braucht keinen Drall, um mit der Spitze voran zu fliegen; Geschosslänge und Drall gehören zu G1 oder G7.</translation>
        </message>
        <message>
            <source>Give the bullet's length and the twist for its stability and spin drift.</source>
            <translation>Geschosslänge und Drall angeben, um Stabilität und Drallabdrift zu erhalten.</translation>
        </message>
    </context>
    <context>
        <name>RangeCard</name>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5, range SD %6; held for the judged range</source>
            <translation>Treffer %: Schüsse in einer Zone von %1; Trefferlage %2 auf 100 %3, Geschwindigkeits-SD %4, Wind-SD %5, Entfernungs-SD %6; Haltepunkt nach geschätzter Entfernung</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5; held dead on</source>
            <translation>Treffer %: Schüsse in einer Zone von %1; Trefferlage %2 auf 100 %3, Geschwindigkeits-SD %4, Wind-SD %5; Haltepunkt Zielmitte</translation>
        </message>
        <message>
            <source>Hit %</source>
            <translation>Treffer %</translation>
        </message>
    </context>
    <context>
        <name>RangeCardDialog</name>
        <message>
            <source>Range Card</source>
            <translation>Schusstafel</translation>
        </message>
        <message>
            <source>%1 to %2 every %3</source>
            <translation>%1 bis %2 alle %3</translation>
        </message>
        <message>
            <source>&amp;Distances:</source>
            <translation>&amp;Entfernungen:</translation>
        </message>
        <message>
            <source>No clicks</source>
            <translation>Keine Klicks</translation>
        </message>
        <message>
            <source>&amp;Click:</source>
            <translation>&amp;Klick:</translation>
        </message>
        <message>
            <source>&amp;Vital zone:</source>
            <translation>&amp;Vitalzone:</translation>
        </message>
        <message>
            <source>Minimum &amp;energy:</source>
            <translation>&amp;Mindestenergie:</translation>
        </message>
        <message>
            <source>&amp;Print…</source>
            <translation>&amp;Drucken…</translation>
        </message>
        <message>
            <source>&amp;Save…</source>
            <translation>&amp;Speichern…</translation>
        </message>
        <message>
            <source>Save Range Card</source>
            <translation>Schusstafel speichern</translation>
        </message>
        <message>
            <source>PDF (*.pdf);;SVG image (*.svg);;PNG image (*.png);;Rows, tab-separated (*.tsv)</source>
            <translation>PDF (*.pdf);;SVG-Bild (*.svg);;PNG-Bild (*.png);;Zeilen, tabulatorgetrennt (*.tsv)</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 gespeichert</translation>
        </message>
    </context>
    <context>
        <name>ResultsPane</name>
        <message>
            <source>Data file written to %1</source>
            <translation>Datendatei geschrieben nach %1</translation>
        </message>
        <message>
            <source>Force file created as '%1'</source>
            <translation>Datei mit Luftwiderstandsdaten erstellt als „%1“</translation>
        </message>
    </context>
    <context>
        <name>SaveLoadDialog</name>
        <message>
            <source>Save Load</source>
            <translation>Ladung speichern</translation>
        </message>
        <message>
            <source>The load's name, up to %1 characters</source>
            <translation>Der Name der Ladung, bis zu %1 Zeichen</translation>
        </message>
        <message>
            <source>Ball, patch, powder and charge, the rifle, the day</source>
            <translation>Kugel, Pflaster, Pulver und Ladungsmenge, das Gewehr, der Tag</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Notes:</source>
            <translation>Notizen:</translation>
        </message>
    </context>
    <context>
        <name>ShotEntry</name>
        <message>
            <source>Sea Level</source>
            <translation>Meeresspiegel</translation>
        </message>
    </context>
    <context>
        <name>VellaroClass</name>
        <message>
            <source>Vellaro Simulator</source>
            <translation>Vellaro Simulator</translation>
        </message>
        <message>
            <source>Show Force Data</source>
            <translation>Luftwiderstandsdaten anzeigen</translation>
        </message>
        <message>
            <source>Show Trajectory Chart</source>
            <translation>Flugbahndiagramm anzeigen</translation>
        </message>
        <message>
            <source>Plot the path, drift and speed of the shots fired</source>
            <translation>Flugbahn, Abdrift und Geschwindigkeit der abgegebenen Schüsse zeichnen</translation>
        </message>
        <message>
            <source>Point-Blank Range…</source>
            <translation>Fleckschussbereich…</translation>
        </message>
        <message>
            <source>Where to sight in for a vital zone, and how far to shoot</source>
            <translation>Auf welche Entfernung für eine Vitalzone einzuschießen ist und wie weit man schießen kann</translation>
        </message>
        <message>
            <source>Hit Probability…</source>
            <translation>Trefferwahrscheinlichkeit…</translation>
        </message>
        <message>
            <source>How far you can shoot and still put most of your shots in the vital zone</source>
            <translation>Wie weit man schießen kann und noch die meisten Schüsse in die Vitalzone bringt</translation>
        </message>
        <message>
            <source>Range Card…</source>
            <translation>Schusstafel…</translation>
        </message>
        <message>
            <source>A card to print: where the ball hits and what to dial, distance by distance</source>
            <translation>Eine Tafel zum Ausdrucken: wo die Kugel trifft und was zu verstellen ist, Entfernung für Entfernung</translation>
        </message>
        <message>
            <source>Classic Model</source>
            <translation>Klassisches Modell</translation>
        </message>
        <message>
            <source>Fly shots with the original model: drop as free fall, power-law drag</source>
            <translation>Schüsse mit dem ursprünglichen Modell berechnen: Fall als freier Fall, Luftwiderstand nach Potenzgesetz</translation>
        </message>
        <message>
            <source>Point-Mass Model (Standard Sphere)</source>
            <translation>Punktmassenmodell (Standardkugel)</translation>
        </message>
        <message>
            <source>Fly round balls with gravity and sphere drag, to compare with handbook tables</source>
            <translation>Rundkugeln mit Schwerkraft und Kugelwiderstand berechnen, zum Vergleich mit Tabellen aus Handbüchern</translation>
        </message>
        <message>
            <source>Metric Units</source>
            <translation>Metrische Einheiten</translation>
        </message>
        <message>
            <source>Type and read millimetres, grams, metres, m/s, centimetres and degrees Celsius</source>
            <translation>Millimeter, Gramm, Meter, m/s, Zentimeter und Grad Celsius eingeben und ablesen</translation>
        </message>
        <message>
            <source>Air…</source>
            <translation>Luft…</translation>
        </message>
        <message>
            <source>Station or sea-level pressure and humidity, with the density altitude they give</source>
            <translation>Stations- oder Meereshöhendruck und Luftfeuchte, mit der Dichtehöhe, die sie ergeben</translation>
        </message>
        <message>
            <source>Point-Mass Settings…</source>
            <translation>Einstellungen des Punktmassenmodells…</translation>
        </message>
        <message>
            <source>Drag table, ballistic coefficient, shooting angle and wind direction</source>
            <translation>Widerstandstabelle, ballistischer Koeffizient, Schusswinkel und Windrichtung</translation>
        </message>
        <message>
            <source>Conditions</source>
            <translation>Bedingungen</translation>
        </message>
        <message>
            <source>Click to start simulation</source>
            <translation>Klicken, um die Simulation zu starten</translation>
        </message>
        <message>
            <source>FIRE!</source>
            <translation>FEUER!</translation>
        </message>
        <message>
            <source>Create a file for a spreadsheet</source>
            <translation>Eine Datei für eine Tabellenkalkulation erstellen</translation>
        </message>
        <message>
            <source>Create Data File</source>
            <translation>Datendatei erstellen</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Daten</translation>
        </message>
        <message>
            <source>Loads</source>
            <translation>Ladungen</translation>
        </message>
        <message>
            <source>Save Load…</source>
            <translation>Ladung speichern…</translation>
        </message>
        <message>
            <source>Keep the stored values and the model under a name</source>
            <translation>Die gespeicherten Werte und das Modell unter einem Namen ablegen</translation>
        </message>
        <message>
            <source>Open Load…</source>
            <translation>Ladung öffnen…</translation>
        </message>
        <message>
            <source>Enter a saved load's values in the fields</source>
            <translation>Die Werte einer gespeicherten Ladung in die Felder eintragen</translation>
        </message>
        <message>
            <source>Export…</source>
            <translation>Exportieren…</translation>
        </message>
        <message>
            <source>Write every saved load to a file to share</source>
            <translation>Alle gespeicherten Ladungen in eine Datei zum Weitergeben schreiben</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importieren…</translation>
        </message>
        <message>
            <source>Add the loads of a shared file to the book</source>
            <translation>Die Ladungen einer weitergegebenen Datei dem Buch hinzufügen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Vellaro Simulator Help</source>
            <translation>Vellaro Simulator-Hilfe</translation>
        </message>
        <message>
            <source>Read the manual: the fields, the table, the windows and the files</source>
            <translation>Handbuch lesen: die Felder, die Tabelle, die Fenster und die Dateien</translation>
        </message>
        <message>
            <source>About Vellaro Simulator</source>
            <translation>Über Vellaro Simulator</translation>
        </message>
        <message>
            <source>The version, the licence, and where the loads and settings are kept</source>
            <translation>Version, Lizenz und Speicherort der Ladungen und Einstellungen anzeigen</translation>
        </message>
    </context>
</TS>
