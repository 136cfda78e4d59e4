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
        <name>AirSettings</name>
        <message>
            <source>sea-level pressure %1</source>
            <translation>Luftdruck auf Meereshöhe %1</translation>
        </message>
        <message>
            <source>station pressure %1</source>
            <translation>Stationsdruck %1</translation>
        </message>
        <message>
            <source>sea-level pressure %1 at %2, humidity %3 %, density %4, density altitude %5</source>
            <translation>Luftdruck auf Meereshöhe %1 in %2 Höhe, Luftfeuchte %3 %, Dichte %4, Dichtehöhe %5</translation>
        </message>
        <message>
            <source>station pressure %1, humidity %2 %, density %3, density altitude %4</source>
            <translation>Stationsdruck %1, Luftfeuchte %2 %, Dichte %3, Dichtehöhe %4</translation>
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
        <name>Chart</name>
        <message>
            <source>Trajectory chart</source>
            <translation>Flugbahndiagramm</translation>
        </message>
        <message>
            <source>the name does not end in .png, .svg or .pdf</source>
            <translation>der Name endet nicht auf .png, .svg oder .pdf</translation>
        </message>
        <message>
            <source>the image could not be encoded</source>
            <translation>das Bild konnte nicht kodiert werden</translation>
        </message>
        <message>
            <source>Path against the line of sight (%1)</source>
            <translation>Flugbahn zur Visierlinie (%1)</translation>
        </message>
        <message>
            <source>Wind drift (%1)</source>
            <translation>Windabdrift (%1)</translation>
        </message>
        <message>
            <source>Speed (%1)</source>
            <translation>Geschwindigkeit (%1)</translation>
        </message>
        <message>
            <source>Range (%1)</source>
            <translation>Entfernung (%1)</translation>
        </message>
        <message>
            <source>line of sight</source>
            <translation>Visierlinie</translation>
        </message>
        <message>
            <source>near zero %1</source>
            <translation>erster Nullpunkt %1</translation>
        </message>
        <message>
            <source>far zero %1</source>
            <translation>zweiter Nullpunkt %1</translation>
        </message>
        <message>
            <source>standard air</source>
            <translation>Normalluft</translation>
        </message>
        <message>
            <source>point-mass model</source>
            <translation>Punktmassenmodell</translation>
        </message>
        <message>
            <source>classic model</source>
            <translation>klassisches Modell</translation>
        </message>
        <message>
            <source>no twist</source>
            <translation>ohne Drall</translation>
        </message>
        <message>
            <source>sighted in at %1 for the shaded ±%2</source>
            <translation>eingeschossen auf %1 für den schattierten Bereich ±%2</translation>
        </message>
        <message>
            <source>%1 (stalled)</source>
            <translation>%1 (zum Stillstand gekommen)</translation>
        </message>
        <message>
            <source>%1 (diverged)</source>
            <translation>%1 (divergiert)</translation>
        </message>
        <message>
            <source>No shots fired yet.</source>
            <translation>Noch keine Schüsse abgegeben.</translation>
        </message>
        <message>
            <source>near zero at %1</source>
            <translation>erster Nullpunkt auf %1</translation>
        </message>
        <message>
            <source>far zero at %1</source>
            <translation>zweiter Nullpunkt auf %1</translation>
        </message>
        <message>
            <source>does not cross the line of sight</source>
            <translation>kreuzt die Visierlinie nicht</translation>
        </message>
        <message>
            <source>highest %1 above the line of sight at %2</source>
            <translation>höchster Punkt %1 über der Visierlinie auf %2</translation>
        </message>
        <message>
            <source>never above the line of sight</source>
            <translation>nie über der Visierlinie</translation>
        </message>
        <message>
            <source>drawn to %1</source>
            <translation>gezeichnet bis %1</translation>
        </message>
        <message>
            <source>%1: %2.</source>
            <translation>%1: %2.</translation>
        </message>
        <message>
            <source>Shaded: within ±%1 of the line of sight from %2 to %3.</source>
            <translation>Schattiert: innerhalb ±%1 um die Visierlinie von %2 bis %3.</translation>
        </message>
        <message>
            <source>Shaded: within ±%1 of the line of sight from %2 to %3 when sighted in at %4 (the dashed path).</source>
            <translation>Schattiert: innerhalb ±%1 um die Visierlinie von %2 bis %3 bei Einschießen auf %4 (die gestrichelte Bahn).</translation>
        </message>
        <message>
            <source>%1: path %2, drift %3, %4</source>
            <translation>%1: Bahn %2, Abdrift %3, %4</translation>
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
        <name>DragFit</name>
        <message>
            <source>The classic model has no drag to fit; choose the point-mass model.</source>
            <translation>Das klassische Modell hat keinen Luftwiderstand zum Anpassen; wählen Sie das Punktmassenmodell.</translation>
        </message>
        <message>
            <source>A group's height fits the drag only past the sight-in distance (%1 %2).</source>
            <translation>Eine Höhe der Trefferlage passt den Luftwiderstand nur jenseits der Einschießentfernung an (%1 %2).</translation>
        </message>
        <message>
            <source>Speed is not a valid number</source>
            <translation>Die Geschwindigkeit ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Speed must be greater than %1 ft/s</source>
            <translation>Die Geschwindigkeit muss größer als %1 ft/s sein</translation>
        </message>
        <message>
            <source>Speed must be less than %1 ft/s</source>
            <translation>Die Geschwindigkeit muss kleiner als %1 ft/s sein</translation>
        </message>
        <message>
            <source>Speed must be greater than %1 m/s</source>
            <translation>Die Geschwindigkeit muss größer als %1 m/s sein</translation>
        </message>
        <message>
            <source>Speed must be less than %1 m/s</source>
            <translation>Die Geschwindigkeit muss kleiner als %1 m/s sein</translation>
        </message>
        <message>
            <source>Path is not a valid number</source>
            <translation>Die Höhe der Flugbahn ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Path must be greater than %1 in.</source>
            <translation>Die Höhe der Flugbahn muss größer als %1 in sein.</translation>
        </message>
        <message>
            <source>Path must be less than %1 in.</source>
            <translation>Die Höhe der Flugbahn muss kleiner als %1 in sein.</translation>
        </message>
        <message>
            <source>Path must be greater than %1 cm.</source>
            <translation>Die Höhe der Flugbahn muss größer als %1 cm sein.</translation>
        </message>
        <message>
            <source>Path must be less than %1 cm.</source>
            <translation>Die Höhe der Flugbahn muss kleiner als %1 cm sein.</translation>
        </message>
        <message>
            <source>Distance is not a whole number of yards</source>
            <translation>Entfernung ist keine ganze Zahl von Yards</translation>
        </message>
        <message>
            <source>Distance must be greater than 1 yd.</source>
            <translation>Entfernung muss größer als 1 yd sein.</translation>
        </message>
        <message>
            <source>Distance must be less than 395 yd.</source>
            <translation>Entfernung muss kleiner als 395 yd sein.</translation>
        </message>
        <message>
            <source>Distance is not a whole number of metres</source>
            <translation>Entfernung ist keine ganze Zahl von Metern</translation>
        </message>
        <message>
            <source>Distance must be greater than 1 m.</source>
            <translation>Entfernung muss größer als 1 m sein.</translation>
        </message>
        <message>
            <source>Distance must be less than 395 m.</source>
            <translation>Entfernung muss kleiner als 395 m sein.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 carries the ball to %3.</source>
            <translation>Kein Formfaktor von %1 bis %2 trägt die Kugel bis %3.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 gives %3 %4 at %5; they give at most %6 %4.</source>
            <translation>Kein Formfaktor von %1 bis %2 ergibt %3 %4 auf %5; sie ergeben höchstens %6 %4.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.</source>
            <translation>Kein Formfaktor von %1 bis %2 ergibt %3 %4 auf %5; sie ergeben %6 bis %7 %4.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 carries the ball to %3.</source>
            <translation>Kein ballistischer Koeffizient von %1 bis %2 trägt die Kugel bis %3.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give at most %6 %4.</source>
            <translation>Kein ballistischer Koeffizient von %1 bis %2 ergibt %3 %4 auf %5; sie ergeben höchstens %6 %4.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.</source>
            <translation>Kein ballistischer Koeffizient von %1 bis %2 ergibt %3 %4 auf %5; sie ergeben %6 bis %7 %4.</translation>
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
        <message>
            <source>Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding dead on; practise or get closer.</source>
            <translation>Schon auf %2 trifft weniger als 1 von %1 Schüssen die Zone von %3, Fleck gehalten; üben oder näher heran.</translation>
        </message>
        <message>
            <source>Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding for the range; practise or get closer.</source>
            <translation>Schon auf %2 trifft weniger als 1 von %1 Schüssen die Zone von %3, nach Entfernung gehalten; üben oder näher heran.</translation>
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
        <message>
            <source>1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding dead on.</source>
            <translation>1 von %1 Schüssen trifft auf jeder berechneten Entfernung bis %3 die Zone von %2, Fleck gehalten.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding for the range.</source>
            <translation>1 von %1 Schüssen trifft auf jeder berechneten Entfernung bis %3 die Zone von %2, nach Entfernung gehalten.</translation>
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
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 the ball keeps less than %4.</source>
            <translation>1 von %1 Schüssen trifft bis %3 die Zone von %2, Fleck gehalten; über %3 hinaus behält die Kugel weniger als %4.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 the ball keeps less than %4.</source>
            <translation>1 von %1 Schüssen trifft bis %3 die Zone von %2, nach Entfernung gehalten; über %3 hinaus behält die Kugel weniger als %4.</translation>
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
            <source>1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 practise or get closer.</source>
            <translation>1 von %1 Schüssen trifft bis %3 die Zone von %2, Fleck gehalten; über %3 hinaus üben oder näher heran.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 practise or get closer.</source>
            <translation>1 von %1 Schüssen trifft bis %3 die Zone von %2, nach Entfernung gehalten; über %3 hinaus üben oder näher heran.</translation>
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
            <source>%1 to %2 every %3</source>
            <translation>%1 bis %2 alle %3</translation>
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
        <name>LoadBook</name>
        <message>
            <source>it cannot be read: %1</source>
            <translation>es kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>it is not an SQLite database</source>
            <translation>es ist keine SQLite-Datenbank</translation>
        </message>
        <message>
            <source>it cannot be opened (%1)</source>
            <translation>es kann nicht geöffnet werden (%1)</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <translation>es ist keine Datei</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>es existiert nicht</translation>
        </message>
        <message>
            <source>it is read-only</source>
            <translation>es ist schreibgeschützt</translation>
        </message>
        <message>
            <source>its folder %1 cannot be made</source>
            <translation>sein Ordner %1 kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>Qt's SQLite driver (QSQLITE) is not installed</source>
            <translation>Der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert</translation>
        </message>
        <message>
            <source>it is an SQLite database but not a load book</source>
            <translation>es ist eine SQLite-Datenbank, aber kein Ladungsbuch</translation>
        </message>
        <message>
            <source>it was written by a newer version of Vellaro (book format %1; this version reads format %2)</source>
            <translation>es wurde von einer neueren Version von Vellaro geschrieben (Buchformat %1; diese Version liest Format %2)</translation>
        </message>
        <message>
            <source>it is a load book of an unknown format (book format %1, which no version of Vellaro writes)</source>
            <translation>es ist ein Ladungsbuch in einem unbekannten Format (Buchformat %1, das keine Version von Vellaro schreibt)</translation>
        </message>
        <message>
            <source>it is corrupt (a load book without its table of loads)</source>
            <translation>es ist beschädigt (ein Ladungsbuch ohne seine Ladungstabelle)</translation>
        </message>
        <message>
            <source>it is corrupt (its table of loads lacks the column '%1')</source>
            <translation>es ist beschädigt (seiner Ladungstabelle fehlt die Spalte „%1“)</translation>
        </message>
        <message>
            <source>it is corrupt (its table of loads lacks the columns '%1')</source>
            <translation>es ist beschädigt (seiner Ladungstabelle fehlen die Spalten „%1“)</translation>
        </message>
        <message>
            <source>it is corrupt (SQLite's check finds damaged pages)</source>
            <translation>es ist beschädigt (die Prüfung von SQLite findet beschädigte Seiten)</translation>
        </message>
        <message>
            <source>it cannot be used (%1)</source>
            <translation>es kann nicht verwendet werden (%1)</translation>
        </message>
        <message>
            <source>another program kept it busy for more than %1 s</source>
            <translation>ein anderes Programm hat es länger als %1 s belegt</translation>
        </message>
        <message>
            <source>it is corrupt (%1)</source>
            <translation>es ist beschädigt (%1)</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>der Datenträger ist voll</translation>
        </message>
        <message>
            <source>it cannot be read or written (%1)</source>
            <translation>es kann nicht gelesen oder geschrieben werden (%1)</translation>
        </message>
        <message>
            <source>SQLite refused it (%1)</source>
            <translation>SQLite hat es abgelehnt (%1)</translation>
        </message>
        <message>
            <source>the load '%1' has its %2 at %3, outside the accepted values, %4</source>
            <translation>die Ladung „%1“ hat als %2 den Wert %3, außerhalb der zulässigen Werte, %4</translation>
        </message>
        <message>
            <source>the load '%1' names a hold this program does not have, '%2'</source>
            <translation>die Ladung „%1“ nennt einen Haltepunkt, den dieses Programm nicht hat: „%2“</translation>
        </message>
        <message>
            <source>vital zone</source>
            <translation>Vitalzone</translation>
        </message>
        <message>
            <source>group</source>
            <translation>Trefferlage</translation>
        </message>
        <message>
            <source>velocity's standard deviation</source>
            <translation>Standardabweichung der Geschwindigkeit</translation>
        </message>
        <message>
            <source>wind call's standard deviation</source>
            <translation>Standardabweichung der Windschätzung</translation>
        </message>
        <message>
            <source>range estimate's standard deviation</source>
            <translation>Standardabweichung der Entfernungsschätzung</translation>
        </message>
        <message>
            <source>hit threshold</source>
            <translation>Trefferschwelle</translation>
        </message>
        <message>
            <source>minimum energy</source>
            <translation>Mindestenergie</translation>
        </message>
        <message>
            <source>a load needs a name</source>
            <translation>eine Ladung braucht einen Namen</translation>
        </message>
        <message>
            <source>the name '%1…' is longer than %2 characters</source>
            <translation>der Name „%1…“ ist länger als %2 Zeichen</translation>
        </message>
        <message>
            <source>the name '%1' holds a control character (a tab or a line break, for instance)</source>
            <translation>der Name „%1“ enthält ein Steuerzeichen (zum Beispiel einen Tabulator oder einen Zeilenumbruch)</translation>
        </message>
        <message>
            <source>notes longer than %1 characters</source>
            <translation>Notizen länger als %1 Zeichen</translation>
        </message>
        <message>
            <source>the load '%1' has notes longer than %2 characters</source>
            <translation>die Ladung „%1“ hat Notizen länger als %2 Zeichen</translation>
        </message>
        <message>
            <source>the load '%1' names no model</source>
            <translation>die Ladung „%1“ nennt kein Modell</translation>
        </message>
        <message>
            <source>the load '%1' is for a model this program does not have, '%2'</source>
            <translation>die Ladung „%1“ ist für ein Modell, das dieses Programm nicht hat: „%2“</translation>
        </message>
        <message>
            <source>the load '%1' names a drag table this program does not have, '%2'</source>
            <translation>die Ladung „%1“ nennt eine Widerstandstabelle, die dieses Programm nicht hat: „%2“</translation>
        </message>
        <message>
            <source>the load '%1' names a pressure source this program does not have, '%2'</source>
            <translation>die Ladung '%1' nennt eine Druckquelle, die dieses Programm nicht kennt, '%2'</translation>
        </message>
        <message>
            <source>the load '%1' names a twist hand this program does not have, '%2'</source>
            <translation>die Ladung „%1“ nennt eine Drallrichtung, die dieses Programm nicht hat: „%2“</translation>
        </message>
        <message>
            <source>it cannot be listed (no count of its loads)</source>
            <translation>es kann nicht aufgelistet werden (keine Zählung seiner Ladungen)</translation>
        </message>
        <message>
            <source>the load '%1' has no "dispersion" (null when none is set)</source>
            <translation>die Ladung „%1“ hat kein "dispersion" (null, wenn keine angegeben ist)</translation>
        </message>
        <message>
            <source>the load '%1' has a dispersion of the wrong kind</source>
            <translation>die Ladung „%1“ hat eine Streuung der falschen Art</translation>
        </message>
        <message>
            <source>the load '%1' has no text for "hold" in its dispersion</source>
            <translation>die Ladung „%1“ hat in ihrer Streuung keinen Text für "hold"</translation>
        </message>
        <message>
            <source>the load '%1' has no number for "%2" in its dispersion</source>
            <translation>die Ladung „%1“ hat in ihrer Streuung keine Zahl für "%2"</translation>
        </message>
        <message>
            <source>load %1 of the list is not a JSON object</source>
            <translation>Ladung %1 der Liste ist kein JSON-Objekt</translation>
        </message>
        <message>
            <source>load %1 of the list has no name</source>
            <translation>Ladung %1 der Liste hat keinen Namen</translation>
        </message>
        <message>
            <source>the load '%1' has no number for "%2"</source>
            <translation>die Ladung „%1“ hat keine Zahl für "%2"</translation>
        </message>
        <message>
            <source>the load '%1' has no text for "%2"</source>
            <translation>die Ladung „%1“ hat keinen Text für "%2"</translation>
        </message>
        <message>
            <source>the load '%1' has a model, form factor, notes or saved time of the wrong kind</source>
            <translation>die Ladung „%1“ hat ein Modell, einen Formfaktor, Notizen oder einen Speicherzeitpunkt der falschen Art</translation>
        </message>
        <message>
            <source>the load '%1' has a drag table of the wrong kind</source>
            <translation>die Ladung „%1“ hat eine Widerstandstabelle der falschen Art</translation>
        </message>
        <message>
            <source>the load '%1' has a pressure source of the wrong kind</source>
            <translation>die Ladung '%1' hat eine Druckquelle der falschen Art</translation>
        </message>
        <message>
            <source>the load '%1' has a twist hand of the wrong kind</source>
            <translation>die Ladung „%1“ hat eine Drallrichtung der falschen Art</translation>
        </message>
        <message>
            <source>the load '%1' has a saved time that is not a date and time in ISO 8601</source>
            <translation>die Ladung „%1“ hat einen Speicherzeitpunkt, der kein Datum mit Uhrzeit nach ISO 8601 ist</translation>
        </message>
        <message>
            <source>the load '%1' has a saved time outside the years 1 to 9999 in UTC</source>
            <translation>die Ladung „%1“ hat einen Speicherzeitpunkt außerhalb der Jahre 1 bis 9999 in UTC</translation>
        </message>
        <message>
            <source>it is not JSON (%1 at byte %2)</source>
            <translation>sie ist kein JSON (%1 bei Byte %2)</translation>
        </message>
        <message>
            <source>it is not JSON (half of a character, a lone surrogate, at byte %1)</source>
            <translation>sie ist kein JSON (ein halbes Zeichen, ein einzelnes Surrogat, bei Byte %1)</translation>
        </message>
        <message>
            <source>it is not a list of Vellaro loads (its "format" is not "%1")</source>
            <translation>sie ist keine Liste von Vellaro-Ladungen (ihr "format" ist nicht "%1")</translation>
        </message>
        <message>
            <source>its "version" is not a version of the loads format</source>
            <translation>ihre "version" ist keine Version des Ladungsformats</translation>
        </message>
        <message>
            <source>it was written by a newer version of Vellaro (loads format %1; this version reads format %2)</source>
            <translation>sie wurde von einer neueren Version von Vellaro geschrieben (Ladungsformat %1; diese Version liest Format %2)</translation>
        </message>
        <message>
            <source>it has no list of "loads"</source>
            <translation>sie hat keine Liste "loads"</translation>
        </message>
        <message>
            <source>it has two loads named '%1'</source>
            <translation>sie hat zwei Ladungen namens „%1“</translation>
        </message>
        <message>
            <source>it cannot be listed (Qt's SQL driver is not SQLite's)</source>
            <translation>es kann nicht aufgelistet werden (der SQL-Treiber von Qt ist nicht der von SQLite)</translation>
        </message>
        <message>
            <source>it cannot be listed (%1)</source>
            <translation>es kann nicht aufgelistet werden (%1)</translation>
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
        <name>Parameters</name>
        <message>
            <source>caliber</source>
            <translation>Kaliber</translation>
        </message>
        <message>
            <source>Caliber:</source>
            <translation>Kaliber:</translation>
        </message>
        <message>
            <source>Caliber, in inches</source>
            <translation>Kaliber, in Zoll</translation>
        </message>
        <message>
            <source>Caliber, in millimetres</source>
            <translation>Kaliber, in Millimetern</translation>
        </message>
        <message>
            <source>Caliber is not a valid number</source>
            <translation>Kaliber ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Caliber must be greater than 0.05</source>
            <translation>Kaliber muss größer als 0.05 sein</translation>
        </message>
        <message>
            <source>Caliber must be less than 1.5</source>
            <translation>Kaliber muss kleiner als 1.5 sein</translation>
        </message>
        <message>
            <source>Caliber must be greater than %1 mm</source>
            <translation>Kaliber muss größer als %1 mm sein</translation>
        </message>
        <message>
            <source>Caliber must be less than %1 mm</source>
            <translation>Kaliber muss kleiner als %1 mm sein</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>Geschossgewicht</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>Geschossgewicht:</translation>
        </message>
        <message>
            <source>Weight, in grains</source>
            <translation>Geschossgewicht, in Grain</translation>
        </message>
        <message>
            <source>Weight, in grams</source>
            <translation>Geschossgewicht, in Gramm</translation>
        </message>
        <message>
            <source>Weight is not a valid number</source>
            <translation>Geschossgewicht ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Weight must be greater than 1 gr.</source>
            <translation>Geschossgewicht muss größer als 1 gr sein.</translation>
        </message>
        <message>
            <source>Weight must be less than 7000 gr.</source>
            <translation>Geschossgewicht muss kleiner als 7000 gr sein.</translation>
        </message>
        <message>
            <source>Weight must be greater than %1 g.</source>
            <translation>Geschossgewicht muss größer als %1 g sein.</translation>
        </message>
        <message>
            <source>Weight must be less than %1 g.</source>
            <translation>Geschossgewicht muss kleiner als %1 g sein.</translation>
        </message>
        <message>
            <source>velocity</source>
            <translation>Mündungsgeschwindigkeit</translation>
        </message>
        <message>
            <source>Muzzle Velocity:</source>
            <translation>Mündungsgeschwindigkeit:</translation>
        </message>
        <message>
            <source>MV in fps</source>
            <translation>V0 in fps</translation>
        </message>
        <message>
            <source>MV in m/s</source>
            <translation>V0 in m/s</translation>
        </message>
        <message>
            <source>MV is not a valid number</source>
            <translation>V0 ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>MV must be greater than 100 fps</source>
            <translation>V0 muss größer als 100 fps sein</translation>
        </message>
        <message>
            <source>MV must be less than 4000 fps</source>
            <translation>V0 muss kleiner als 4000 fps sein</translation>
        </message>
        <message>
            <source>MV must be greater than %1 m/s</source>
            <translation>V0 muss größer als %1 m/s sein</translation>
        </message>
        <message>
            <source>MV must be less than %1 m/s</source>
            <translation>V0 muss kleiner als %1 m/s sein</translation>
        </message>
        <message>
            <source>sight height</source>
            <translation>Visierhöhe</translation>
        </message>
        <message>
            <source>Sight Height:</source>
            <translation>Visierhöhe:</translation>
        </message>
        <message>
            <source>Top of front sight above bore center in inches</source>
            <translation>Oberkante des Korns über der Laufachse, in Zoll</translation>
        </message>
        <message>
            <source>Top of front sight above bore center in centimetres</source>
            <translation>Oberkante des Korns über der Laufachse, in Zentimetern</translation>
        </message>
        <message>
            <source>sight %1 in</source>
            <translation>Visierhöhe %1 in</translation>
        </message>
        <message>
            <source>sight %1 cm</source>
            <translation>Visierhöhe %1 cm</translation>
        </message>
        <message>
            <source>Sight height is not a valid number</source>
            <translation>Visierhöhe ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Sight height must be greater than 0 in.</source>
            <translation>Visierhöhe muss größer als 0 in sein.</translation>
        </message>
        <message>
            <source>Sight height must be less than 12 in.</source>
            <translation>Visierhöhe muss kleiner als 12 in sein.</translation>
        </message>
        <message>
            <source>Sight height must be greater than %1 cm.</source>
            <translation>Visierhöhe muss größer als %1 cm sein.</translation>
        </message>
        <message>
            <source>Sight height must be less than %1 cm.</source>
            <translation>Visierhöhe muss kleiner als %1 cm sein.</translation>
        </message>
        <message>
            <source>sight distance</source>
            <translation>Einschießentfernung</translation>
        </message>
        <message>
            <source>Sighting Distance:</source>
            <translation>Einschießentfernung:</translation>
        </message>
        <message>
            <source>Sight-in distance, in yards</source>
            <translation>Einschießentfernung, in Yards</translation>
        </message>
        <message>
            <source>Sight-in distance, in metres</source>
            <translation>Einschießentfernung, in Metern</translation>
        </message>
        <message>
            <source>sight-in %1 yd</source>
            <translation>eingeschossen auf %1 yd</translation>
        </message>
        <message>
            <source>sight-in %1 m</source>
            <translation>eingeschossen auf %1 m</translation>
        </message>
        <message>
            <source>Aim point is not a valid number</source>
            <translation>Einschießentfernung ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Aim point must be greater than 5 yds.</source>
            <translation>Einschießentfernung muss größer als 5 yds sein.</translation>
        </message>
        <message>
            <source>Aim point must be less than 200 yds.</source>
            <translation>Einschießentfernung muss kleiner als 200 yds sein.</translation>
        </message>
        <message>
            <source>Aim point must be greater than %1 m.</source>
            <translation>Einschießentfernung muss größer als %1 m sein.</translation>
        </message>
        <message>
            <source>Aim point must be less than %1 m.</source>
            <translation>Einschießentfernung muss kleiner als %1 m sein.</translation>
        </message>
        <message>
            <source>wind</source>
            <translation>Seitenwind</translation>
        </message>
        <message>
            <source>Cross Wind:</source>
            <translation>Seitenwind:</translation>
        </message>
        <message>
            <source>Cross wind in mph</source>
            <translation>Seitenwind in mph</translation>
        </message>
        <message>
            <source>Cross wind in m/s</source>
            <translation>Seitenwind in m/s</translation>
        </message>
        <message>
            <source>wind %1 mph</source>
            <translation>Wind %1 mph</translation>
        </message>
        <message>
            <source>wind %1 m/s</source>
            <translation>Wind %1 m/s</translation>
        </message>
        <message>
            <source>Wind is not a valid number</source>
            <translation>Seitenwind ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Wind must be greater than 0</source>
            <translation>Seitenwind muss größer als 0 sein</translation>
        </message>
        <message>
            <source>Wind must be less than 60 mph</source>
            <translation>Seitenwind muss kleiner als 60 mph sein</translation>
        </message>
        <message>
            <source>Wind must be greater than %1 m/s</source>
            <translation>Wind muss größer als %1 m/s sein</translation>
        </message>
        <message>
            <source>Wind must be less than %1 m/s</source>
            <translation>Wind muss kleiner als %1 m/s sein</translation>
        </message>
        <message>
            <source>altitude</source>
            <translation>Höhenlage</translation>
        </message>
        <message>
            <source>Altitude:</source>
            <translation>Höhenlage:</translation>
        </message>
        <message>
            <source>temperature</source>
            <translation>Temperatur</translation>
        </message>
        <message>
            <source>Temperature:</source>
            <translation>Temperatur:</translation>
        </message>
        <message>
            <source>Air temperature, in degrees Fahrenheit</source>
            <translation>Lufttemperatur, in Grad Fahrenheit</translation>
        </message>
        <message>
            <source>Air temperature, in degrees Celsius</source>
            <translation>Lufttemperatur, in Grad Celsius</translation>
        </message>
        <message>
            <source>Temperature is not a valid number</source>
            <translation>Temperatur ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Temp. must be greater than -10 deg.</source>
            <translation>Temp. muss größer als -10 deg. sein.</translation>
        </message>
        <message>
            <source>Temp. must be less than 120 deg.</source>
            <translation>Temp. muss kleiner als 120 deg. sein.</translation>
        </message>
        <message>
            <source>Temp. must be greater than %1 °C.</source>
            <translation>Temp. muss größer als %1 °C sein.</translation>
        </message>
        <message>
            <source>Temp. must be less than %1 °C.</source>
            <translation>Temp. muss kleiner als %1 °C sein.</translation>
        </message>
        <message>
            <source>pressure</source>
            <translation>Druck</translation>
        </message>
        <message>
            <source>&amp;Pressure:</source>
            <translation>&amp;Druck:</translation>
        </message>
        <message>
            <source>Air pressure, in inches of mercury, %1</source>
            <translation>Luftdruck in Zoll Quecksilbersäule, %1</translation>
        </message>
        <message>
            <source>Air pressure, in hectopascals, %1</source>
            <translation>Luftdruck in Hektopascal, %1</translation>
        </message>
        <message>
            <source>Pressure is not a valid number</source>
            <translation>Druck ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Pressure must be greater than 15 inHg.</source>
            <translation>Der Druck muss größer als 15 inHg sein.</translation>
        </message>
        <message>
            <source>Pressure must be less than 32.5 inHg.</source>
            <translation>Der Druck muss kleiner als 32.5 inHg sein.</translation>
        </message>
        <message>
            <source>Pressure must be greater than %1 hPa.</source>
            <translation>Der Druck muss größer als %1 hPa sein.</translation>
        </message>
        <message>
            <source>Pressure must be less than %1 hPa.</source>
            <translation>Der Druck muss kleiner als %1 hPa sein.</translation>
        </message>
        <message>
            <source>humidity</source>
            <translation>Feuchte</translation>
        </message>
        <message>
            <source>&amp;Humidity:</source>
            <translation>&amp;Feuchte:</translation>
        </message>
        <message>
            <source>Relative humidity, in percent, %1</source>
            <translation>Relative Luftfeuchte in Prozent, %1</translation>
        </message>
        <message>
            <source>humidity %1 %</source>
            <translation>Feuchte %1 %</translation>
        </message>
        <message>
            <source>Humidity is not a valid number</source>
            <translation>Feuchte ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Humidity must be greater than 0 %.</source>
            <translation>Die Feuchte muss größer als 0 % sein.</translation>
        </message>
        <message>
            <source>Humidity must be less than 100 %.</source>
            <translation>Die Feuchte muss kleiner als 100 % sein.</translation>
        </message>
        <message>
            <source>form factor</source>
            <translation>Formfaktor</translation>
        </message>
        <message>
            <source>&amp;Form Factor:</source>
            <translation>&amp;Formfaktor:</translation>
        </message>
        <message>
            <source>Scales the sphere's drag, %1</source>
            <translation>Skaliert den Luftwiderstand der Kugel, %1</translation>
        </message>
        <message>
            <source>form factor %1</source>
            <translation>Formfaktor %1</translation>
        </message>
        <message>
            <source>Form factor is not a valid number</source>
            <translation>Formfaktor ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Form factor must be greater than 0.5</source>
            <translation>Formfaktor muss größer als 0.5 sein</translation>
        </message>
        <message>
            <source>Form factor must be less than 2</source>
            <translation>Formfaktor muss kleiner als 2 sein</translation>
        </message>
        <message>
            <source>ballistic coefficient</source>
            <translation>ballistischer Koeffizient</translation>
        </message>
        <message>
            <source>&amp;Ballistic Coefficient:</source>
            <translation>&amp;Ballistischer Koeffizient:</translation>
        </message>
        <message>
            <source>The bullet maker's G1 or G7 coefficient, %1</source>
            <translation>Der G1- oder G7-Koeffizient des Geschossherstellers, %1</translation>
        </message>
        <message>
            <source>BC %1</source>
            <translation>BC %1</translation>
        </message>
        <message>
            <source>Ballistic coefficient is not a valid number</source>
            <translation>Ballistischer Koeffizient ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Ballistic coefficient must be greater than 0.01</source>
            <translation>Ballistischer Koeffizient muss größer als 0.01 sein</translation>
        </message>
        <message>
            <source>Ballistic coefficient must be less than 2</source>
            <translation>Ballistischer Koeffizient muss kleiner als 2 sein</translation>
        </message>
        <message>
            <source>shooting angle</source>
            <translation>Schusswinkel</translation>
        </message>
        <message>
            <source>Shooting &amp;Angle:</source>
            <translation>Schuss&amp;winkel:</translation>
        </message>
        <message>
            <source>Degrees up (positive) or down (negative), %1; sighted in on level ground</source>
            <translation>Grad nach oben (positiv) oder unten (negativ), %1; auf ebenem Gelände eingeschossen</translation>
        </message>
        <message>
            <source>angle %1°</source>
            <translation>Winkel %1°</translation>
        </message>
        <message>
            <source>Shooting angle is not a valid number</source>
            <translation>Schusswinkel ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Shooting angle must be greater than -60 deg.</source>
            <translation>Schusswinkel muss größer als -60 deg. sein.</translation>
        </message>
        <message>
            <source>Shooting angle must be less than 60 deg.</source>
            <translation>Schusswinkel muss kleiner als 60 deg. sein.</translation>
        </message>
        <message>
            <source>wind direction</source>
            <translation>Windrichtung</translation>
        </message>
        <message>
            <source>&amp;Wind From:</source>
            <translation>Wind &amp;von:</translation>
        </message>
        <message>
            <source>Where the wind blows from, clockwise from the target, %1</source>
            <translation>Woher der Wind weht, im Uhrzeigersinn vom Ziel aus, %1</translation>
        </message>
        <message>
            <source>wind from %1°</source>
            <translation>Wind aus %1°</translation>
        </message>
        <message>
            <source>Wind direction is not a valid number</source>
            <translation>Windrichtung ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Wind direction must be greater than 0 deg.</source>
            <translation>Windrichtung muss größer als 0 deg. sein.</translation>
        </message>
        <message>
            <source>Wind direction must be less than 359.9 deg.</source>
            <translation>Windrichtung muss kleiner als 359.9 deg. sein.</translation>
        </message>
        <message>
            <source>bullet length</source>
            <translation>Geschosslänge</translation>
        </message>
        <message>
            <source>Bullet &amp;Length:</source>
            <translation>Geschoss&amp;länge:</translation>
        </message>
        <message>
            <source>The bullet's length in inches, %1; with the twist, its stability and spin drift</source>
            <translation>Die Geschosslänge in Zoll, %1; mit dem Drall ihre Stabilität und Drallabdrift</translation>
        </message>
        <message>
            <source>The bullet's length in millimetres, %1; with the twist, its stability and spin drift</source>
            <translation>Die Geschosslänge in Millimetern, %1; mit dem Drall ihre Stabilität und Drallabdrift</translation>
        </message>
        <message>
            <source>%1 in long</source>
            <translation>%1 in lang</translation>
        </message>
        <message>
            <source>%1 mm long</source>
            <translation>%1 mm lang</translation>
        </message>
        <message>
            <source>Bullet length is not a valid number</source>
            <translation>Geschosslänge ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Bullet length must be greater than 0.1 in.</source>
            <translation>Geschosslänge muss größer als 0.1 in sein.</translation>
        </message>
        <message>
            <source>Bullet length must be less than 3 in.</source>
            <translation>Geschosslänge muss kleiner als 3 in sein.</translation>
        </message>
        <message>
            <source>Bullet length must be greater than %1 mm.</source>
            <translation>Geschosslänge muss größer als %1 mm sein.</translation>
        </message>
        <message>
            <source>Bullet length must be less than %1 mm.</source>
            <translation>Geschosslänge muss kleiner als %1 mm sein.</translation>
        </message>
        <message>
            <source>twist</source>
            <translation>Drall</translation>
        </message>
        <message>
            <source>Twi&amp;st, One Turn In:</source>
            <translation>Dr&amp;all, eine Umdrehung auf:</translation>
        </message>
        <message>
            <source>The rifling's twist, one turn in so many inches, %1</source>
            <translation>Der Drall der Züge, eine Umdrehung auf so viele Zoll, %1</translation>
        </message>
        <message>
            <source>The rifling's twist, one turn in so many millimetres, %1</source>
            <translation>Der Drall der Züge, eine Umdrehung auf so viele Millimeter, %1</translation>
        </message>
        <message>
            <source>1:%1 in twist</source>
            <translation>Drall 1:%1 in</translation>
        </message>
        <message>
            <source>1:%1 mm twist</source>
            <translation>Drall 1:%1 mm</translation>
        </message>
        <message>
            <source>Twist is not a valid number</source>
            <translation>Drall ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Twist must be greater than 3 in.</source>
            <translation>Drall muss größer als 3 in sein.</translation>
        </message>
        <message>
            <source>Twist must be less than 200 in.</source>
            <translation>Drall muss kleiner als 200 in sein.</translation>
        </message>
        <message>
            <source>Twist must be greater than %1 mm.</source>
            <translation>Drall muss größer als %1 mm sein.</translation>
        </message>
        <message>
            <source>Twist must be less than %1 mm.</source>
            <translation>Drall muss kleiner als %1 mm sein.</translation>
        </message>
        <message>
            <source>Altitude must be one of %1 ft.</source>
            <translation>Höhenlage muss einer der Werte %1 ft sein.</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>%1 bis %2</translation>
        </message>
        <message>
            <source>Vital zone is not a valid number</source>
            <translation>Vitalzone ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Vital zone must be greater than 1 in.</source>
            <translation>Vitalzone muss größer als 1 in sein.</translation>
        </message>
        <message>
            <source>Vital zone must be less than 48 in.</source>
            <translation>Vitalzone muss kleiner als 48 in sein.</translation>
        </message>
        <message>
            <source>Minimum energy is not a valid number</source>
            <translation>Mindestenergie ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Minimum energy must be 0 ft·lb (no floor) or more.</source>
            <translation>Mindestenergie muss 0 ft·lb (keine Untergrenze) oder mehr sein.</translation>
        </message>
        <message>
            <source>Minimum energy must be less than 10000 ft·lb.</source>
            <translation>Mindestenergie muss kleiner als 10000 ft·lb sein.</translation>
        </message>
        <message>
            <source>Altitude must be one of %1 %2.</source>
            <translation>Höhenlage muss einer der Werte %1 %2 sein.</translation>
        </message>
        <message>
            <source>Vital zone must be greater than 2.5 cm.</source>
            <translation>Vitalzone muss größer als 2.5 cm sein.</translation>
        </message>
        <message>
            <source>Vital zone must be less than 121.9 cm.</source>
            <translation>Vitalzone muss kleiner als 121.9 cm sein.</translation>
        </message>
        <message>
            <source>Minimum energy must be greater than 0 J.</source>
            <translation>Mindestenergie muss größer als 0 J sein.</translation>
        </message>
        <message>
            <source>Minimum energy must be less than 13558 J.</source>
            <translation>Mindestenergie muss kleiner als 13558 J sein.</translation>
        </message>
    </context>
    <context>
        <name>PointBlank</name>
        <message>
            <source>on the aim at %1, its highest</source>
            <translation>Fleck auf %1, der höchste Punkt</translation>
        </message>
        <message>
            <source>on the aim at %1</source>
            <translation>Fleck auf %1</translation>
        </message>
        <message>
            <source>%1 %2 high at %3, its highest</source>
            <translation>%1 %2 hoch auf %3, der höchste Punkt</translation>
        </message>
        <message>
            <source>%1 %2 high at %3</source>
            <translation>%1 %2 hoch auf %3</translation>
        </message>
        <message>
            <source>%1 %2 low at %3, its highest</source>
            <translation>%1 %2 tief auf %3, der höchste Punkt</translation>
        </message>
        <message>
            <source>%1 %2 low at %3</source>
            <translation>%1 %2 tief auf %3</translation>
        </message>
        <message>
            <source>Sight in at %1: %2. The ball stays within %3 of the aim from the muzzle to %4.</source>
            <translation>Auf %1 einschießen: %2. Die Kugel bleibt von der Mündung bis %4 innerhalb %3 um den Haltepunkt.</translation>
        </message>
        <message>
            <source>Sight in at %1: %2. The ball stays within %3 of the aim from %4 to %5.</source>
            <translation>Auf %1 einschießen: %2. Die Kugel bleibt von %4 bis %5 innerhalb %3 um den Haltepunkt.</translation>
        </message>
        <message>
            <source>No minimum energy is asked for.</source>
            <translation>Es wird keine Mindestenergie verlangt.</translation>
        </message>
        <message>
            <source>It leaves the muzzle with %1, less than %2.</source>
            <translation>Die Kugel verlässt die Mündung mit %1, weniger als %2.</translation>
        </message>
        <message>
            <source>It keeps %1 to %2, the end of its flight.</source>
            <translation>Die Kugel behält %1 bis %2, dem Ende ihres Flugs.</translation>
        </message>
        <message>
            <source>It keeps %1 to %2.</source>
            <translation>Die Kugel behält %1 bis %2.</translation>
        </message>
        <message>
            <source>The ball does not fly a metre, so there is no sight-in to find.</source>
            <translation>Die Kugel fliegt nicht einmal einen Meter weit, also gibt es keine Einschießentfernung zu finden.</translation>
        </message>
        <message>
            <source>The ball does not fly a yard, so there is no sight-in to find.</source>
            <translation>Die Kugel fliegt nicht einmal ein Yard weit, also gibt es keine Einschießentfernung zu finden.</translation>
        </message>
        <message>
            <source>No sight-in keeps the ball within %1 of the aim.</source>
            <translation>Keine Einschießentfernung hält die Kugel innerhalb %1 um den Haltepunkt.</translation>
        </message>
        <message>
            <source>Effective range: %1.</source>
            <translation>Wirksame Schussentfernung: %1.</translation>
        </message>
        <message>
            <source>Effective range: none.</source>
            <translation>Wirksame Schussentfernung: keine.</translation>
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
        <name>PointMassSettings</name>
        <message>
            <source>%1, BC %2</source>
            <translation>%1, BC %2</translation>
        </message>
        <message>
            <source>standard sphere, form factor %1</source>
            <translation>Standardkugel, Formfaktor %1</translation>
        </message>
        <message>
            <source>standard sphere</source>
            <translation>Standardkugel</translation>
        </message>
        <message>
            <source>level</source>
            <translation>eben</translation>
        </message>
        <message>
            <source>%1° uphill</source>
            <translation>%1° bergauf</translation>
        </message>
        <message>
            <source>%1° downhill</source>
            <translation>%1° bergab</translation>
        </message>
        <message>
            <source>wind from %1</source>
            <translation>Wind aus %1</translation>
        </message>
        <message>
            <source>%1 o'clock</source>
            <translation>%1 Uhr</translation>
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
        <name>Quantity</name>
        <message>
            <source>inches</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>an inch</source>
            <translation>einen Zoll</translation>
        </message>
        <message>
            <source>millimetres</source>
            <translation>Millimetern</translation>
        </message>
        <message>
            <source>a millimetre</source>
            <translation>einen Millimeter</translation>
        </message>
        <message>
            <source>centimetres</source>
            <translation>Zentimetern</translation>
        </message>
        <message>
            <source>a centimetre</source>
            <translation>einen Zentimeter</translation>
        </message>
        <message>
            <source>yards</source>
            <translation>Yards</translation>
        </message>
        <message>
            <source>a yard</source>
            <translation>ein Yard</translation>
        </message>
        <message>
            <source>metres</source>
            <translation>Metern</translation>
        </message>
        <message>
            <source>a metre</source>
            <translation>einen Meter</translation>
        </message>
        <message>
            <source>feet per second</source>
            <translation>Fuß pro Sekunde</translation>
        </message>
        <message>
            <source>a foot per second</source>
            <translation>einen Fuß pro Sekunde</translation>
        </message>
        <message>
            <source>metres per second</source>
            <translation>Metern pro Sekunde</translation>
        </message>
        <message>
            <source>a metre per second</source>
            <translation>einen Meter pro Sekunde</translation>
        </message>
        <message>
            <source>miles per hour</source>
            <translation>Meilen pro Stunde</translation>
        </message>
        <message>
            <source>a mile per hour</source>
            <translation>eine Meile pro Stunde</translation>
        </message>
        <message>
            <source>grains</source>
            <translation>Grain</translation>
        </message>
        <message>
            <source>a grain</source>
            <translation>ein Grain</translation>
        </message>
        <message>
            <source>grams</source>
            <translation>Gramm</translation>
        </message>
        <message>
            <source>a gram</source>
            <translation>ein Gramm</translation>
        </message>
        <message>
            <source>foot-pounds</source>
            <translation>Foot-Pound</translation>
        </message>
        <message>
            <source>a foot-pound</source>
            <translation>ein Foot-Pound</translation>
        </message>
        <message>
            <source>joules</source>
            <translation>Joule</translation>
        </message>
        <message>
            <source>a joule</source>
            <translation>ein Joule</translation>
        </message>
        <message>
            <source>pounds</source>
            <translation>Pfund</translation>
        </message>
        <message>
            <source>a pound</source>
            <translation>ein Pfund</translation>
        </message>
        <message>
            <source>newtons</source>
            <translation>Newton</translation>
        </message>
        <message>
            <source>a newton</source>
            <translation>ein Newton</translation>
        </message>
        <message>
            <source>degrees F</source>
            <translation>Grad F</translation>
        </message>
        <message>
            <source>a degree F</source>
            <translation>ein Grad F</translation>
        </message>
        <message>
            <source>degrees C</source>
            <translation>Grad C</translation>
        </message>
        <message>
            <source>a degree C</source>
            <translation>ein Grad C</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>Fuß</translation>
        </message>
        <message>
            <source>a foot</source>
            <translation>einen Fuß</translation>
        </message>
        <message>
            <source>inches of mercury</source>
            <translation>Zoll Quecksilbersäule</translation>
        </message>
        <message>
            <source>an inch of mercury</source>
            <translation>einen Zoll Quecksilbersäule</translation>
        </message>
        <message>
            <source>hectopascals</source>
            <translation>Hektopascal</translation>
        </message>
        <message>
            <source>a hectopascal</source>
            <translation>ein Hektopascal</translation>
        </message>
        <message>
            <source>degrees</source>
            <translation>Grad</translation>
        </message>
        <message>
            <source>a degree</source>
            <translation>ein Grad</translation>
        </message>
        <message>
            <source>percent</source>
            <translation>Prozent</translation>
        </message>
        <message>
            <source>a percent</source>
            <translation>ein Prozent</translation>
        </message>
    </context>
    <context>
        <name>RangeCard</name>
        <message>
            <source>Classic model</source>
            <translation>Klassisches Modell</translation>
        </message>
        <message>
            <source>Point-mass model (standard sphere), form factor %1</source>
            <translation>Punktmassenmodell (Standardkugel), Formfaktor %1</translation>
        </message>
        <message>
            <source>Point-mass model (%1)</source>
            <translation>Punktmassenmodell (%1)</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5, range SD %6; held for the judged range</source>
            <translation>Treffer %: Schüsse in einer Zone von %1; Trefferlage %2 auf 100 %3, Geschwindigkeits-SD %4, Wind-SD %5, Entfernungs-SD %6; Haltepunkt nach geschätzter Entfernung</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5; held dead on</source>
            <translation>Treffer %: Schüsse in einer Zone von %1; Trefferlage %2 auf 100 %3, Geschwindigkeits-SD %4, Wind-SD %5; Haltepunkt Zielmitte</translation>
        </message>
        <message>
            <source>* Sampled %1 to %2 %3 past its distance: the flight takes at most one sample a 1 ms step, and the ball was covering more than 1 %3 a step.</source>
            <translation>* %1 bis %2 %3 hinter der Entfernung erfasst: Die Flugbahnrechnung erfasst höchstens einen Wert je Schritt von 1 ms, und die Kugel legte mehr als 1 %3 je Schritt zurück.</translation>
        </message>
        <message>
            <source>* Sampled %1 %2 past its distance: the flight takes at most one sample a 1 ms step, and the ball was covering more than 1 %2 a step.</source>
            <translation>* %1 %2 hinter der Entfernung erfasst: Die Flugbahnrechnung erfasst höchstens einen Wert je Schritt von 1 ms, und die Kugel legte mehr als 1 %2 je Schritt zurück.</translation>
        </message>
        <message>
            <source>distances are whole %1 from 1 to %2.</source>
            <translation>Entfernungen sind ganze Zahlen in %1 von 1 bis %2.</translation>
        </message>
        <message>
            <source>the last distance is before the first.</source>
            <translation>die letzte Entfernung liegt vor der ersten.</translation>
        </message>
        <message>
            <source>a card holds at most %1 rows; these distances give %2.</source>
            <translation>eine Tafel fasst höchstens %1 Zeilen; diese Entfernungen ergeben %2.</translation>
        </message>
        <message>
            <source>Click is not a valid number</source>
            <translation>Klick ist keine gültige Zahl</translation>
        </message>
        <message>
            <source>Click must be greater than 0.01 MOA</source>
            <translation>Klick muss größer als 0.01 MOA sein</translation>
        </message>
        <message>
            <source>Click must be less than 10 MOA</source>
            <translation>Klick muss kleiner als 10 MOA sein</translation>
        </message>
        <message>
            <source>Click must be greater than 0.01 mil</source>
            <translation>Klick muss größer als 0.01 mil sein</translation>
        </message>
        <message>
            <source>Click must be less than 10 mil</source>
            <translation>Klick muss kleiner als 10 mil sein</translation>
        </message>
        <message>
            <source>Range Card</source>
            <translation>Schusstafel</translation>
        </message>
        <message>
            <source>Air: %1</source>
            <translation>Luft: %1</translation>
        </message>
        <message>
            <source>Sighted in at %1 %2, the sight %3 %4 above the bore</source>
            <translation>Eingeschossen auf %1 %2, Visier %3 %4 über der Laufachse</translation>
        </message>
        <message>
            <source>Clicks of %1</source>
            <translation>Klickwert %1</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind.</source>
            <translation>Höhe: + nach oben drehen, − nach unten drehen. Seite: + nach rechts drehen, − nach links drehen; die Abdrift geht mit dem Wind.</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind, plus the spin drift to the left.</source>
            <translation>Höhe: + nach oben drehen, − nach unten drehen. Seite: + nach rechts drehen, − nach links drehen; die Abdrift geht mit dem Wind, dazu die Drallabdrift nach links.</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind, plus the spin drift to the right.</source>
            <translation>Höhe: + nach oben drehen, − nach unten drehen. Seite: + nach rechts drehen, − nach links drehen; die Abdrift geht mit dem Wind, dazu die Drallabdrift nach rechts.</translation>
        </message>
        <message>
            <source>Notes: %1</source>
            <translation>Notizen: %1</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Entf.</translation>
        </message>
        <message>
            <source>Path</source>
            <translation>Bahn</translation>
        </message>
        <message>
            <source>Elev.</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>clicks</source>
            <translation>Klicks</translation>
        </message>
        <message>
            <source>Drift</source>
            <translation>Abdrift</translation>
        </message>
        <message>
            <source>Wind.</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Geschw.</translation>
        </message>
        <message>
            <source>Energy</source>
            <translation>Energie</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Hit %</source>
            <translation>Treffer %</translation>
        </message>
        <message>
            <source>(The notes are shortened to leave room for the rows.)</source>
            <translation>(Die Notizen sind gekürzt, um Platz für die Zeilen zu lassen.)</translation>
        </message>
        <message>
            <source>Range card</source>
            <translation>Schusstafel</translation>
        </message>
        <message>
            <source>the name does not end in .pdf, .svg, .png or .tsv</source>
            <translation>der Name endet nicht auf .pdf, .svg, .png oder .tsv</translation>
        </message>
        <message>
            <source>the image could not be encoded</source>
            <translation>das Bild konnte nicht kodiert werden</translation>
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
        <name>Stability</name>
        <message>
            <source>unstable</source>
            <translation>instabil</translation>
        </message>
        <message>
            <source>marginal</source>
            <translation>grenzwertig</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>stabil</translation>
        </message>
        <message>
            <source>1:%1 %2 left-hand twist</source>
            <translation>1:%1 %2 Linksdrall</translation>
        </message>
        <message>
            <source>1:%1 %2 right-hand twist</source>
            <translation>1:%1 %2 Rechtsdrall</translation>
        </message>
        <message>
            <source>Stability %1 (%2) in a %3; 1:%4 or faster gives 1.5</source>
            <translation>Stabilität %1 (%2) bei %3; 1:%4 oder schneller ergibt 1.5</translation>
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
