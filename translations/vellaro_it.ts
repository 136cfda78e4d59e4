<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About Vellaro Simulator</source>
            <translation>Informazioni su Vellaro Simulator</translation>
        </message>
        <message>
            <source>Vellaro Simulator</source>
            <translation>Vellaro Simulator</translation>
        </message>
        <message>
            <source>Flies a bullet or a round ball and tabulates its trajectory.</source>
            <translation>Simula il volo di un proiettile o di una palla tonda e ne tabula la traiettoria.</translation>
        </message>
        <message>
            <source>Version:</source>
            <translation>Versione:</translation>
        </message>
        <message>
            <source>Licence:</source>
            <translation>Licenza:</translation>
        </message>
        <message>
            <source>Qt version:</source>
            <translation>Versione di Qt:</translation>
        </message>
        <message>
            <source>Load book:</source>
            <translation>Archivio delle cariche:</translation>
        </message>
        <message>
            <source>Settings:</source>
            <translation>Impostazioni:</translation>
        </message>
        <message>
            <source>Licence</source>
            <translation>Licenza</translation>
        </message>
    </context>
    <context>
        <name>AirWindow</name>
        <message>
            <source>Air</source>
            <translation>Aria</translation>
        </message>
        <message>
            <source>Standard air at the altitude</source>
            <translation>Aria standard dell'altitudine</translation>
        </message>
        <message>
            <source>Station pressure (a barometer here)</source>
            <translation>Pressione della stazione (barometro sul posto)</translation>
        </message>
        <message>
            <source>Sea-level pressure (a weather report)</source>
            <translation>Pressione al livello del mare (bollettino meteo)</translation>
        </message>
        <message>
            <source>Where the air's pressure comes from</source>
            <translation>Da dove viene la pressione dell'aria</translation>
        </message>
        <message>
            <source>&amp;Air:</source>
            <translation>&amp;Aria:</translation>
        </message>
        <message>
            <source>Density:</source>
            <translation>Densità:</translation>
        </message>
        <message>
            <source>Density altitude:</source>
            <translation>Altitudine di densità:</translation>
        </message>
        <message>
            <source>The temperature and altitude are the main window's. The air applies at the next FIRE!.</source>
            <translation>Temperatura e altitudine sono quelle della finestra principale. L'aria vale dal prossimo FUOCO!.</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Trajectory chart</source>
            <translation>Grafico della traiettoria</translation>
        </message>
        <message>
            <source>Each shot fired with FIRE! is plotted here.</source>
            <translation>Ogni colpo sparato con FUOCO! viene tracciato qui.</translation>
        </message>
    </context>
    <context>
        <name>ChartWindow</name>
        <message>
            <source>Trajectory Chart</source>
            <translation>Grafico della traiettoria</translation>
        </message>
        <message>
            <source>Trajectory chart window</source>
            <translation>Finestra del grafico della traiettoria</translation>
        </message>
        <message>
            <source>&amp;Range:</source>
            <translation>&amp;Distanza:</translation>
        </message>
        <message>
            <source>How far the chart shows; each panel fits what is shown</source>
            <translation>Fin dove arriva il grafico; ogni riquadro si adatta a ciò che è mostrato</translation>
        </message>
        <message>
            <source>Whole flight</source>
            <translation>Volo intero</translation>
        </message>
        <message>
            <source>&amp;Clear</source>
            <translation>&amp;Cancella</translation>
        </message>
        <message>
            <source>Remove every shot from the chart</source>
            <translation>Rimuovi tutti i colpi dal grafico</translation>
        </message>
        <message>
            <source>&amp;Save Image…</source>
            <translation>&amp;Salva immagine…</translation>
        </message>
        <message>
            <source>Write the chart as a PNG, SVG or PDF file</source>
            <translation>Salva il grafico come file PNG, SVG o PDF</translation>
        </message>
        <message>
            <source>Chart saved as '%1'</source>
            <translation>Grafico salvato come «%1»</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>Immagine PNG (*.png)</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>Disegno SVG (*.svg)</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <translation>Documento PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Save Image</source>
            <translation>Salva immagine</translation>
        </message>
    </context>
    <context>
        <name>ErrorLine</name>
        <message>
            <source>&lt;b&gt;Error&lt;/b&gt; %1</source>
            <translation>&lt;b&gt;Errore&lt;/b&gt; %1</translation>
        </message>
        <message>
            <source>Could not write '%1': %2</source>
            <translation>Impossibile scrivere «%1»: %2</translation>
        </message>
    </context>
    <context>
        <name>FitDialog</name>
        <message>
            <source>Fit to a Measurement</source>
            <translation>Adatta a una misura</translation>
        </message>
        <message>
            <source>What you measured, at a whole distance:</source>
            <translation>Che cosa hai misurato, a una distanza intera:</translation>
        </message>
        <message>
            <source>Speed (a chronograph's reading)</source>
            <translation>Velocità (lettura di un cronografo)</translation>
        </message>
        <message>
            <source>Group's height against the line of sight</source>
            <translation>Altezza della rosata rispetto alla linea di mira</translation>
        </message>
        <message>
            <source>Measurement</source>
            <translation>Misura</translation>
        </message>
        <message>
            <source>&amp;Measurement:</source>
            <translation>&amp;Misura:</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Distanza</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distanza:</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valore</translation>
        </message>
        <message>
            <source>&amp;Value:</source>
            <translation>&amp;Valore:</translation>
        </message>
        <message>
            <source>&amp;Fit</source>
            <translation>&amp;Adatta</translation>
        </message>
        <message>
            <source>&amp;Use</source>
            <translation>&amp;Usa</translation>
        </message>
        <message>
            <source>The units are now metric: distances in metres, speeds in m/s, heights in cm.</source>
            <translation>Le unità ora sono metriche: distanze in metri, velocità in m/s, altezze in cm.</translation>
        </message>
        <message>
            <source>The units are now imperial: distances in yards, speeds in ft/s, heights in inches.</source>
            <translation>Le unità ora sono imperiali: distanze in iarde, velocità in ft/s, altezze in pollici.</translation>
        </message>
        <message>
            <source>Distance from the muzzle in whole metres, %1 to %2</source>
            <translation>Distanza dalla volata in metri interi, da %1 a %2</translation>
        </message>
        <message>
            <source>Distance from the muzzle in whole yards, %1 to %2</source>
            <translation>Distanza dalla volata in iarde intere, da %1 a %2</translation>
        </message>
        <message>
            <source>The speed your chronograph read there, in metres per second</source>
            <translation>La velocità letta lì dal tuo cronografo, in metri al secondo</translation>
        </message>
        <message>
            <source>The speed your chronograph read there, in feet per second</source>
            <translation>La velocità letta lì dal tuo cronografo, in piedi al secondo</translation>
        </message>
        <message>
            <source>The height of the group's centre above the line of sight, in centimetres; negative below it. Past the sight-in distance.</source>
            <translation>L'altezza del centro della rosata sopra la linea di mira, in centimetri; negativa sotto. Oltre la distanza di azzeramento.</translation>
        </message>
        <message>
            <source>The height of the group's centre above the line of sight, in inches; negative below it. Past the sight-in distance.</source>
            <translation>L'altezza del centro della rosata sopra la linea di mira, in pollici; negativa sotto. Oltre la distanza di azzeramento.</translation>
        </message>
        <message>
            <source>Form factor %1 entered in the settings.</source>
            <translation>Fattore di forma %1 inserito nelle impostazioni.</translation>
        </message>
        <message>
            <source>Ballistic coefficient %1 entered in the settings.</source>
            <translation>Coefficiente balistico %1 inserito nelle impostazioni.</translation>
        </message>
        <message>
            <source>Form factor %1: the model gives %2 at %3 %4, against %5 measured.</source>
            <translation>Fattore di forma %1: il modello dà %2 a %3 %4, contro %5 misurato.</translation>
        </message>
        <message>
            <source>Ballistic coefficient %1: the model gives %2 at %3 %4, against %5 measured.</source>
            <translation>Coefficiente balistico %1: il modello dà %2 a %3 %4, contro %5 misurato.</translation>
        </message>
    </context>
    <context>
        <name>HitFields</name>
        <message>
            <source>Threshold is not a valid number</source>
            <translation>La soglia non è un numero valido</translation>
        </message>
        <message>
            <source>Threshold must be greater than 50 %.</source>
            <translation>La soglia deve essere maggiore di 50 %.</translation>
        </message>
        <message>
            <source>Threshold must be less than 99 %.</source>
            <translation>La soglia deve essere minore di 99 %.</translation>
        </message>
        <message>
            <source>Group is not a valid number</source>
            <translation>La rosata non è un numero valido</translation>
        </message>
        <message>
            <source>Group must be 0 in or more.</source>
            <translation>La rosata deve essere 0 in o più.</translation>
        </message>
        <message>
            <source>Group must be less than 20 in.</source>
            <translation>La rosata deve essere minore di 20 in.</translation>
        </message>
        <message>
            <source>Group must be 0 cm or more.</source>
            <translation>La rosata deve essere 0 cm o più.</translation>
        </message>
        <message>
            <source>Group must be less than 50.8 cm.</source>
            <translation>La rosata deve essere minore di 50.8 cm.</translation>
        </message>
        <message>
            <source>Velocity SD is not a valid number</source>
            <translation>La deviazione standard della velocità non è un numero valido</translation>
        </message>
        <message>
            <source>Velocity SD must be 0 ft/s or more.</source>
            <translation>La deviazione standard della velocità deve essere 0 ft/s o più.</translation>
        </message>
        <message>
            <source>Velocity SD must be less than 100 ft/s.</source>
            <translation>La deviazione standard della velocità deve essere minore di 100 ft/s.</translation>
        </message>
        <message>
            <source>Velocity SD must be 0 m/s or more.</source>
            <translation>La deviazione standard della velocità deve essere 0 m/s o più.</translation>
        </message>
        <message>
            <source>Velocity SD must be less than 30.4 m/s.</source>
            <translation>La deviazione standard della velocità deve essere minore di 30.4 m/s.</translation>
        </message>
        <message>
            <source>Wind SD is not a valid number</source>
            <translation>La deviazione standard del vento non è un numero valido</translation>
        </message>
        <message>
            <source>Wind SD must be 0 mph or more.</source>
            <translation>La deviazione standard del vento deve essere 0 mph o più.</translation>
        </message>
        <message>
            <source>Wind SD must be less than 20 mph.</source>
            <translation>La deviazione standard del vento deve essere minore di 20 mph.</translation>
        </message>
        <message>
            <source>Wind SD must be 0 m/s or more.</source>
            <translation>La deviazione standard del vento deve essere 0 m/s o più.</translation>
        </message>
        <message>
            <source>Wind SD must be less than 8.9 m/s.</source>
            <translation>La deviazione standard del vento deve essere minore di 8.9 m/s.</translation>
        </message>
        <message>
            <source>Range SD is not a valid number</source>
            <translation>La deviazione standard della distanza non è un numero valido</translation>
        </message>
        <message>
            <source>Range SD must be 0 yd or more.</source>
            <translation>La deviazione standard della distanza deve essere 0 yd o più.</translation>
        </message>
        <message>
            <source>Range SD must be less than 100 yd.</source>
            <translation>La deviazione standard della distanza deve essere minore di 100 yd.</translation>
        </message>
        <message>
            <source>Range SD must be 0 m or more.</source>
            <translation>La deviazione standard della distanza deve essere 0 m o più.</translation>
        </message>
        <message>
            <source>Range SD must be less than 91.4 m.</source>
            <translation>La deviazione standard della distanza deve essere minore di 91.4 m.</translation>
        </message>
    </context>
    <context>
        <name>HitPlot</name>
        <message>
            <source>Hit probability against distance</source>
            <translation>Probabilità di colpire rispetto alla distanza</translation>
        </message>
        <message>
            <source>Distance (%1)</source>
            <translation>Distanza (%1)</translation>
        </message>
        <message>
            <source>%1 % wanted</source>
            <translation>%1 % richiesto</translation>
        </message>
        <message>
            <source>%1 kept to %2</source>
            <translation>%1 fino a %2</translation>
        </message>
    </context>
    <context>
        <name>HitProbability</name>
        <message numerus="yes">
            <source>Even at %2 fewer than %n shots in %1 land in the %3 zone, holding dead on; practise or get closer.</source>
            <translation>
                <numerusform>Già a %2 meno di %n colpi su %1 vanno nella zona di %3, mirando al centro; esercitati o avvicinati.</numerusform>
                <numerusform>Già a %2 meno di %n colpi su %1 vanno nella zona di %3, mirando al centro; esercitati o avvicinati.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Even at %2 fewer than %n shots in %1 land in the %3 zone, holding for the range; practise or get closer.</source>
            <translation>
                <numerusform>Già a %2 meno di %n colpi su %1 vanno nella zona di %3, correggendo per la distanza; esercitati o avvicinati.</numerusform>
                <numerusform>Già a %2 meno di %n colpi su %1 vanno nella zona di %3, correggendo per la distanza; esercitati o avvicinati.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding dead on.</source>
            <translation>
                <numerusform>%n colpi su %1 vanno nella zona di %2 a ogni distanza calcolata, fino a %3, mirando al centro.</numerusform>
                <numerusform>%n colpi su %1 vanno nella zona di %2 a ogni distanza calcolata, fino a %3, mirando al centro.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding for the range.</source>
            <translation>
                <numerusform>%n colpi su %1 vanno nella zona di %2 a ogni distanza calcolata, fino a %3, correggendo per la distanza.</numerusform>
                <numerusform>%n colpi su %1 vanno nella zona di %2 a ogni distanza calcolata, fino a %3, correggendo per la distanza.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 the ball keeps less than %4.</source>
            <translation>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, mirando al centro; oltre %3 la palla conserva meno di %4.</numerusform>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, mirando al centro; oltre %3 la palla conserva meno di %4.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 the ball keeps less than %4.</source>
            <translation>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, correggendo per la distanza; oltre %3 la palla conserva meno di %4.</numerusform>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, correggendo per la distanza; oltre %3 la palla conserva meno di %4.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 practise or get closer.</source>
            <translation>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, mirando al centro; oltre %3 esercitati o avvicinati.</numerusform>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, mirando al centro; oltre %3 esercitati o avvicinati.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 practise or get closer.</source>
            <translation>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, correggendo per la distanza; oltre %3 esercitati o avvicinati.</numerusform>
                <numerusform>%n colpi su %1 vanno nella zona di %2 fino a %3, correggendo per la distanza; oltre %3 esercitati o avvicinati.</numerusform>
            </translation>
        </message>
        <message>
            <source>The ball does not reach the first distance asked for.</source>
            <translation>La palla non raggiunge la prima distanza richiesta.</translation>
        </message>
        <message>
            <source>At %1 the ball keeps less than %2 already, so no distance is ethical.</source>
            <translation>A %1 la palla conserva già meno di %2, quindi nessuna distanza è etica.</translation>
        </message>
    </context>
    <context>
        <name>HitProbabilityWindow</name>
        <message>
            <source>Hit Probability</source>
            <translation>Probabilità di colpire</translation>
        </message>
        <message>
            <source>&amp;Group:</source>
            <translation>&amp;Rosata:</translation>
        </message>
        <message>
            <source>Ve&amp;locity SD:</source>
            <translation>Dev. std. &amp;V0:</translation>
        </message>
        <message>
            <source>W&amp;ind SD:</source>
            <translation>Dev. std. v&amp;ento:</translation>
        </message>
        <message>
            <source>Dead on</source>
            <translation>Al centro</translation>
        </message>
        <message>
            <source>For the range</source>
            <translation>Secondo la distanza</translation>
        </message>
        <message>
            <source>Hold on the zone's centre at every distance, or for the distance you judge</source>
            <translation>Mira al centro della zona a ogni distanza, o correggi per la distanza stimata</translation>
        </message>
        <message>
            <source>&amp;Hold:</source>
            <translation>&amp;Mira:</translation>
        </message>
        <message>
            <source>&amp;Range SD:</source>
            <translation>Dev. std. dis&amp;tanza:</translation>
        </message>
        <message>
            <source>&amp;Vital Zone:</source>
            <translation>&amp;Zona vitale:</translation>
        </message>
        <message>
            <source>&amp;Threshold:</source>
            <translation>&amp;Soglia:</translation>
        </message>
        <message>
            <source>Minimum &amp;Energy:</source>
            <translation>Energia m&amp;inima:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>a</translation>
        </message>
        <message>
            <source>every</source>
            <translation>ogni</translation>
        </message>
        <message>
            <source>&amp;Distances:</source>
            <translation>&amp;Distanze:</translation>
        </message>
        <message>
            <source>Diameter of the vital zone, in %1</source>
            <translation>Diametro della zona vitale, in %1</translation>
        </message>
        <message>
            <source>Extreme spread of a five-shot group at 100 m from the position you will shoot from, in centimetres</source>
            <translation>Dispersione massima di una rosata di cinque colpi a 100 m dalla posizione da cui sparerai, in centimetri</translation>
        </message>
        <message>
            <source>Extreme spread of a five-shot group at 100 yd from the position you will shoot from, in inches</source>
            <translation>Dispersione massima di una rosata di cinque colpi a 100 yd dalla posizione da cui sparerai, in pollici</translation>
        </message>
        <message>
            <source>Standard deviation of the load's muzzle velocity, in %1</source>
            <translation>Deviazione standard della velocità alla volata della carica, in %1</translation>
        </message>
        <message>
            <source>How far off your call of the wind may be (one standard deviation), in %1</source>
            <translation>Di quanto può sbagliare la tua stima del vento (una deviazione standard), in %1</translation>
        </message>
        <message>
            <source>How far off your estimate of the distance may be (one standard deviation), in %1; held for the range only</source>
            <translation>Di quanto può sbagliare la tua stima della distanza (una deviazione standard), in %1; solo correggendo per la distanza</translation>
        </message>
        <message>
            <source>The share of shots that must land in the zone, in percent</source>
            <translation>La quota di colpi che deve finire nella zona, in percentuale</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in %1; 0 for none</source>
            <translation>Energia minima che la palla deve conservare, in %1; 0 per nessuna</translation>
        </message>
        <message>
            <source>The last distance is before the first.</source>
            <translation>L'ultima distanza precede la prima.</translation>
        </message>
        <message>
            <source>At most %1 rows; these distances give %2.</source>
            <translation>Al massimo %1 righe; queste distanze ne danno %2.</translation>
        </message>
    </context>
    <context>
        <name>LanguageChoice</name>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Language…</source>
            <translation>Lingua…</translation>
        </message>
        <message>
            <source>Choose the language of the window</source>
            <translation>Scegli la lingua della finestra</translation>
        </message>
        <message>
            <source>The window changes to the language chosen at the next start.</source>
            <translation>La finestra passa alla lingua scelta al prossimo avvio.</translation>
        </message>
    </context>
    <context>
        <name>LanguageDialog</name>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>The system's language</source>
            <translation>Lingua del sistema</translation>
        </message>
        <message>
            <source>&amp;Language:</source>
            <translation>&amp;Lingua:</translation>
        </message>
        <message>
            <source>The window changes to the language chosen at the next start.</source>
            <translation>La finestra passa alla lingua scelta al prossimo avvio.</translation>
        </message>
    </context>
    <context>
        <name>LoadListModel</name>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Caliber (%1)</source>
            <translation>Calibro (%1)</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <translation>Peso (%1)</translation>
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
            <translation>Note</translation>
        </message>
    </context>
    <context>
        <name>LoadPrompts</name>
        <message>
            <source>The load book '%1' cannot be used: %2</source>
            <translation>L'archivio delle cariche «%1» non è utilizzabile: %2</translation>
        </message>
    </context>
    <context>
        <name>LoadWorkflows</name>
        <message>
            <source>Loads (*.json);;All files (*)</source>
            <translation>Cariche (*.json);;Tutti i file (*)</translation>
        </message>
        <message>
            <source>Load: %1</source>
            <translation>Carica: %1</translation>
        </message>
        <message>
            <source>Save Load</source>
            <translation>Salva carica</translation>
        </message>
        <message>
            <source>The book already holds a load named “%1”. Replace it?</source>
            <translation>L'archivio contiene già una carica di nome «%1». Sostituirla?</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>Saved the load “%1”</source>
            <translation>Carica «%1» salvata</translation>
        </message>
        <message>
            <source>The load book holds no loads to export</source>
            <translation>L'archivio delle cariche non contiene cariche da esportare</translation>
        </message>
        <message>
            <source>Export Loads</source>
            <translation>Esporta cariche</translation>
        </message>
        <message>
            <source>Exported 1 load to %1</source>
            <translation>1 carica esportata in %1</translation>
        </message>
        <message numerus="yes">
            <source>Exported %n loads to %1</source>
            <translation>
                <numerusform>%n cariche esportate in %1</numerusform>
                <numerusform>%n cariche esportate in %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Import Loads</source>
            <translation>Importa cariche</translation>
        </message>
        <message>
            <source>Could not read '%1': %2</source>
            <translation>Impossibile leggere «%1»: %2</translation>
        </message>
        <message>
            <source>'%1' holds no loads to import: %2</source>
            <translation>«%1» non contiene cariche da importare: %2</translation>
        </message>
        <message>
            <source>The book already holds loads of these names:
%1

Replace them with the imported ones, skip the imported ones, or keep both (the imported ones renamed)?</source>
            <translation>L'archivio contiene già cariche con questi nomi:
%1

Sostituirle con quelle importate, saltare quelle importate o tenerle entrambe (quelle importate rinominate)?</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Salta</translation>
        </message>
        <message>
            <source>Keep Both</source>
            <translation>Tieni entrambe</translation>
        </message>
        <message>
            <source>Imported from %1: %2 added, %3 replaced, %4 skipped</source>
            <translation>Importazione da %1 — aggiunte: %2, sostituite: %3, saltate: %4</translation>
        </message>
    </context>
    <context>
        <name>ManualWindow</name>
        <message>
            <source>Vellaro Simulator Help</source>
            <translation>Guida di Vellaro Simulator</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Indice</translation>
        </message>
        <message>
            <source>&amp;Find:</source>
            <translation>&amp;Trova:</translation>
        </message>
        <message>
            <source>&amp;Previous</source>
            <translation>&amp;Precedente</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Successivo</translation>
        </message>
        <message>
            <source>“%1” is not in the manual</source>
            <translation>«%1» non è nel manuale</translation>
        </message>
    </context>
    <context>
        <name>OpenLoadDialog</name>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Open Load</source>
            <translation>Apri carica</translation>
        </message>
        <message>
            <source>Filter by name or notes</source>
            <translation>Filtra per nome o note</translation>
        </message>
        <message>
            <source>The load book holds no loads yet: Loads &gt; Save Load… adds one.</source>
            <translation>L'archivio delle cariche non contiene ancora cariche: Cariche &gt; Salva carica… ne aggiunge una.</translation>
        </message>
        <message>
            <source>Delete Load</source>
            <translation>Elimina carica</translation>
        </message>
        <message>
            <source>Delete the load “%1” from the book? This cannot be undone.</source>
            <translation>Eliminare la carica «%1» dall'archivio? L'operazione non può essere annullata.</translation>
        </message>
    </context>
    <context>
        <name>PointBlankWindow</name>
        <message>
            <source>Point-Blank Range</source>
            <translation>Portata di punto in bianco</translation>
        </message>
        <message>
            <source>Vital Zone:</source>
            <translation>Zona vitale:</translation>
        </message>
        <message>
            <source>Minimum Energy:</source>
            <translation>Energia minima:</translation>
        </message>
        <message>
            <source>&amp;Use This Sight-In</source>
            <translation>&amp;Usa questo azzeramento</translation>
        </message>
        <message>
            <source>Enter the best sight-in as the sighting distance</source>
            <translation>Inserisci l'azzeramento migliore come distanza di azzeramento</translation>
        </message>
        <message>
            <source>Show on &amp;Chart</source>
            <translation>Mostra nel &amp;grafico</translation>
        </message>
        <message>
            <source>Open the trajectory chart to a little beyond the far limit</source>
            <translation>Apri il grafico della traiettoria fino a poco oltre il limite lontano</translation>
        </message>
        <message>
            <source>Height of the vital zone, in centimetres</source>
            <translation>Altezza della zona vitale, in centimetri</translation>
        </message>
        <message>
            <source>Height of the vital zone, in inches</source>
            <translation>Altezza della zona vitale, in pollici</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in joules; 0 for none</source>
            <translation>Energia minima che la palla deve conservare, in joule; 0 per nessuna</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in foot-pounds; 0 for none</source>
            <translation>Energia minima che la palla deve conservare, in piedi-libbra; 0 per nessuna</translation>
        </message>
    </context>
    <context>
        <name>PointMassWindow</name>
        <message>
            <source>%1, a head wind</source>
            <translation>%1, vento contrario</translation>
        </message>
        <message>
            <source>%1, from the right</source>
            <translation>%1, da destra</translation>
        </message>
        <message>
            <source>%1, from behind</source>
            <translation>%1, da dietro</translation>
        </message>
        <message>
            <source>%1, from the left</source>
            <translation>%1, da sinistra</translation>
        </message>
        <message>
            <source>Point-Mass Settings</source>
            <translation>Impostazioni del modello a massa puntiforme</translation>
        </message>
        <message>
            <source>Standard sphere (round ball)</source>
            <translation>Sfera standard (palla tonda)</translation>
        </message>
        <message>
            <source>G1 (flat-base bullet)</source>
            <translation>G1 (palla a base piatta)</translation>
        </message>
        <message>
            <source>G7 (boat-tail bullet)</source>
            <translation>G7 (palla boat-tail)</translation>
        </message>
        <message>
            <source>The drag table the point-mass model flies with</source>
            <translation>La tabella di resistenza usata dal modello a massa puntiforme</translation>
        </message>
        <message>
            <source>Drag Table</source>
            <translation>Tabella di resistenza</translation>
        </message>
        <message>
            <source>Drag &amp;Table:</source>
            <translation>&amp;Tabella di resistenza:</translation>
        </message>
        <message>
            <source>0 = 12 o'clock, a head wind; 90 = 3 o'clock, from the right; 180 = 6 o'clock, from behind; 270 = 9 o'clock, from the left</source>
            <translation>0 = ore 12, vento contrario; 90 = ore 3, da destra; 180 = ore 6, da dietro; 270 = ore 9, da sinistra</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sinistra</translation>
        </message>
        <message>
            <source>Which way the rifling turns, seen from behind; the spin drifts the bullet that way</source>
            <translation>Verso di rotazione della rigatura, vista da dietro; la rotazione fa derivare il proiettile da quel lato</translation>
        </message>
        <message>
            <source>Twist Hand</source>
            <translation>Verso del passo</translation>
        </message>
        <message>
            <source>Twist &amp;Hand:</source>
            <translation>&amp;Verso del passo:</translation>
        </message>
        <message>
            <source>Fit to a &amp;Measurement…</source>
            <translation>Adatta a una &amp;misura…</translation>
        </message>
        <message>
            <source>Find the form factor or coefficient from a speed or a group's height you measured</source>
            <translation>Trova il fattore di forma o il coefficiente da una velocità o da un'altezza della rosata misurata</translation>
        </message>
        <message>
            <source>These settings apply at the next FIRE!.</source>
            <translation>Queste impostazioni valgono dal prossimo FUOCO!.</translation>
        </message>
        <message>
            <source>The classic model uses none of these settings; choose Data &gt; Point-Mass Model to fly with them.</source>
            <translation>Il modello classico non usa nessuna di queste impostazioni; scegli Dati &gt; Modello a massa puntiforme per usarle.</translation>
        </message>
        <message>
            <source>A round ball needs no spin to fly point first; a bullet's length and twist go with G1 or G7.</source>
            <translation>Una palla tonda non ha bisogno di rotazione per volare di punta; la lunghezza del proiettile e il passo vanno con G1 o G7.</translation>
        </message>
        <message>
            <source>Give the bullet's length and the twist for its stability and spin drift.</source>
            <translation>Inserisci la lunghezza del proiettile e il passo per la sua stabilità e la deriva giroscopica.</translation>
        </message>
    </context>
    <context>
        <name>RangeCard</name>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5, range SD %6; held for the judged range</source>
            <translation>A segno %: colpi in una zona di %1; rosata di %2 a 100 %3, deviazione standard della velocità %4, del vento %5, della distanza %6; mira corretta per la distanza stimata</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5; held dead on</source>
            <translation>A segno %: colpi in una zona di %1; rosata di %2 a 100 %3, deviazione standard della velocità %4, del vento %5; mira al centro</translation>
        </message>
        <message>
            <source>Hit %</source>
            <translation>A segno %</translation>
        </message>
    </context>
    <context>
        <name>RangeCardDialog</name>
        <message>
            <source>Range Card</source>
            <translation>Tabella di tiro</translation>
        </message>
        <message>
            <source>%1 to %2 every %3</source>
            <translation>da %1 a %2 ogni %3</translation>
        </message>
        <message>
            <source>&amp;Distances:</source>
            <translation>&amp;Distanze:</translation>
        </message>
        <message>
            <source>No clicks</source>
            <translation>Nessun clic</translation>
        </message>
        <message>
            <source>&amp;Click:</source>
            <translation>&amp;Clic:</translation>
        </message>
        <message>
            <source>&amp;Vital zone:</source>
            <translation>&amp;Zona vitale:</translation>
        </message>
        <message>
            <source>Minimum &amp;energy:</source>
            <translation>&amp;Energia minima:</translation>
        </message>
        <message>
            <source>&amp;Print…</source>
            <translation>Stam&amp;pa…</translation>
        </message>
        <message>
            <source>&amp;Save…</source>
            <translation>&amp;Salva…</translation>
        </message>
        <message>
            <source>Save Range Card</source>
            <translation>Salva tabella di tiro</translation>
        </message>
        <message>
            <source>PDF (*.pdf);;SVG image (*.svg);;PNG image (*.png);;Rows, tab-separated (*.tsv)</source>
            <translation>PDF (*.pdf);;Immagine SVG (*.svg);;Immagine PNG (*.png);;Righe, separate da tabulazioni (*.tsv)</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 salvato</translation>
        </message>
    </context>
    <context>
        <name>ResultsPane</name>
        <message>
            <source>Data file written to %1</source>
            <translation>File di dati scritto in %1</translation>
        </message>
        <message>
            <source>Force file created as '%1'</source>
            <translation>File dei dati di resistenza creato come «%1»</translation>
        </message>
    </context>
    <context>
        <name>SaveLoadDialog</name>
        <message>
            <source>Save Load</source>
            <translation>Salva carica</translation>
        </message>
        <message>
            <source>The load's name, up to %1 characters</source>
            <translation>Il nome della carica, fino a %1 caratteri</translation>
        </message>
        <message>
            <source>Ball, patch, powder and charge, the rifle, the day</source>
            <translation>Palla, pezzuola, polvere e dose, il fucile, il giorno</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Notes:</source>
            <translation>Note:</translation>
        </message>
    </context>
    <context>
        <name>ShotEntry</name>
        <message>
            <source>Sea Level</source>
            <translation>Livello del mare</translation>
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
            <translation>Mostra i dati di resistenza</translation>
        </message>
        <message>
            <source>Show Trajectory Chart</source>
            <translation>Mostra il grafico della traiettoria</translation>
        </message>
        <message>
            <source>Plot the path, drift and speed of the shots fired</source>
            <translation>Traccia traiettoria, deriva e velocità dei colpi sparati</translation>
        </message>
        <message>
            <source>Point-Blank Range…</source>
            <translation>Portata di punto in bianco…</translation>
        </message>
        <message>
            <source>Where to sight in for a vital zone, and how far to shoot</source>
            <translation>Dove azzerare per una zona vitale e fino a che distanza tirare</translation>
        </message>
        <message>
            <source>Hit Probability…</source>
            <translation>Probabilità di colpire…</translation>
        </message>
        <message>
            <source>How far you can shoot and still put most of your shots in the vital zone</source>
            <translation>Fino a che distanza tirare mettendo ancora la maggior parte dei colpi nella zona vitale</translation>
        </message>
        <message>
            <source>Range Card…</source>
            <translation>Tabella di tiro…</translation>
        </message>
        <message>
            <source>A card to print: where the ball hits and what to dial, distance by distance</source>
            <translation>Una tabella da stampare: dove colpisce la palla e quanto correggere, distanza per distanza</translation>
        </message>
        <message>
            <source>Classic Model</source>
            <translation>Modello classico</translation>
        </message>
        <message>
            <source>Fly shots with the original model: drop as free fall, power-law drag</source>
            <translation>Calcola i colpi con il modello originale: caduta libera, resistenza a legge di potenza</translation>
        </message>
        <message>
            <source>Point-Mass Model (Standard Sphere)</source>
            <translation>Modello a massa puntiforme (sfera standard)</translation>
        </message>
        <message>
            <source>Fly round balls with gravity and sphere drag, to compare with handbook tables</source>
            <translation>Calcola palle tonde con gravità e resistenza della sfera, per confrontarle con le tabelle dei manuali</translation>
        </message>
        <message>
            <source>Metric Units</source>
            <translation>Unità metriche</translation>
        </message>
        <message>
            <source>Type and read millimetres, grams, metres, m/s, centimetres and degrees Celsius</source>
            <translation>Inserisci e leggi millimetri, grammi, metri, m/s, centimetri e gradi Celsius</translation>
        </message>
        <message>
            <source>Air…</source>
            <translation>Aria…</translation>
        </message>
        <message>
            <source>Station or sea-level pressure and humidity, with the density altitude they give</source>
            <translation>Pressione della stazione o al livello del mare e umidità, con l'altitudine di densità che ne risulta</translation>
        </message>
        <message>
            <source>Point-Mass Settings…</source>
            <translation>Impostazioni del modello a massa puntiforme…</translation>
        </message>
        <message>
            <source>Drag table, ballistic coefficient, shooting angle and wind direction</source>
            <translation>Tabella di resistenza, coefficiente balistico, angolo di tiro e direzione del vento</translation>
        </message>
        <message>
            <source>Conditions</source>
            <translation>Condizioni</translation>
        </message>
        <message>
            <source>Click to start simulation</source>
            <translation>Fai clic per avviare la simulazione</translation>
        </message>
        <message>
            <source>FIRE!</source>
            <translation>FUOCO!</translation>
        </message>
        <message>
            <source>Create a file for a spreadsheet</source>
            <translation>Crea un file per un foglio di calcolo</translation>
        </message>
        <message>
            <source>Create Data File</source>
            <translation>Crea file di dati</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Risultati</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Dati</translation>
        </message>
        <message>
            <source>Loads</source>
            <translation>Cariche</translation>
        </message>
        <message>
            <source>Save Load…</source>
            <translation>Salva carica…</translation>
        </message>
        <message>
            <source>Keep the stored values and the model under a name</source>
            <translation>Conserva i valori memorizzati e il modello con un nome</translation>
        </message>
        <message>
            <source>Open Load…</source>
            <translation>Apri carica…</translation>
        </message>
        <message>
            <source>Enter a saved load's values in the fields</source>
            <translation>Inserisci nei campi i valori di una carica salvata</translation>
        </message>
        <message>
            <source>Export…</source>
            <translation>Esporta…</translation>
        </message>
        <message>
            <source>Write every saved load to a file to share</source>
            <translation>Scrivi tutte le cariche salvate in un file da condividere</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importa…</translation>
        </message>
        <message>
            <source>Add the loads of a shared file to the book</source>
            <translation>Aggiungi all'archivio le cariche di un file condiviso</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>Vellaro Simulator Help</source>
            <translation>Guida di Vellaro Simulator</translation>
        </message>
        <message>
            <source>Read the manual: the fields, the table, the windows and the files</source>
            <translation>Leggi il manuale: i campi, la tabella, le finestre e i file</translation>
        </message>
        <message>
            <source>About Vellaro Simulator</source>
            <translation>Informazioni su Vellaro Simulator</translation>
        </message>
        <message>
            <source>The version, the licence, and where the loads and settings are kept</source>
            <translation>Mostra la versione, la licenza e dove sono conservate le cariche e le impostazioni</translation>
        </message>
    </context>
</TS>
