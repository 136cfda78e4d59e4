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
        <name>AirSettings</name>
        <message>
            <source>sea-level pressure %1</source>
            <translation>pressione al livello del mare %1</translation>
        </message>
        <message>
            <source>station pressure %1</source>
            <translation>pressione della stazione %1</translation>
        </message>
        <message>
            <source>sea-level pressure %1 at %2, humidity %3 %, density %4, density altitude %5</source>
            <translation>pressione al livello del mare %1 a %2, umidità %3 %, densità %4, altitudine di densità %5</translation>
        </message>
        <message>
            <source>station pressure %1, humidity %2 %, density %3, density altitude %4</source>
            <translation>pressione della stazione %1, umidità %2 %, densità %3, altitudine di densità %4</translation>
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
        <name>Chart</name>
        <message>
            <source>Trajectory chart</source>
            <translation>Grafico della traiettoria</translation>
        </message>
        <message>
            <source>the name does not end in .png, .svg or .pdf</source>
            <translation>il nome non termina con .png, .svg o .pdf</translation>
        </message>
        <message>
            <source>the image could not be encoded</source>
            <translation>non è stato possibile codificare l'immagine</translation>
        </message>
        <message>
            <source>Path against the line of sight (%1)</source>
            <translation>Traiettoria rispetto alla linea di mira (%1)</translation>
        </message>
        <message>
            <source>Wind drift (%1)</source>
            <translation>Deriva del vento (%1)</translation>
        </message>
        <message>
            <source>Speed (%1)</source>
            <translation>Velocità (%1)</translation>
        </message>
        <message>
            <source>Range (%1)</source>
            <translation>Distanza (%1)</translation>
        </message>
        <message>
            <source>line of sight</source>
            <translation>linea di mira</translation>
        </message>
        <message>
            <source>near zero %1</source>
            <translation>primo zero %1</translation>
        </message>
        <message>
            <source>far zero %1</source>
            <translation>secondo zero %1</translation>
        </message>
        <message>
            <source>standard air</source>
            <translation>aria standard</translation>
        </message>
        <message>
            <source>point-mass model</source>
            <translation>modello a massa puntiforme</translation>
        </message>
        <message>
            <source>classic model</source>
            <translation>modello classico</translation>
        </message>
        <message>
            <source>no twist</source>
            <translation>senza passo</translation>
        </message>
        <message>
            <source>sighted in at %1 for the shaded ±%2</source>
            <translation>azzerato a %1 per la fascia ombreggiata ±%2</translation>
        </message>
        <message>
            <source>%1 (stalled)</source>
            <translation>%1 (fermata)</translation>
        </message>
        <message>
            <source>%1 (diverged)</source>
            <translation>%1 (divergente)</translation>
        </message>
        <message>
            <source>No shots fired yet.</source>
            <translation>Nessun colpo ancora sparato.</translation>
        </message>
        <message>
            <source>near zero at %1</source>
            <translation>primo zero a %1</translation>
        </message>
        <message>
            <source>far zero at %1</source>
            <translation>secondo zero a %1</translation>
        </message>
        <message>
            <source>does not cross the line of sight</source>
            <translation>non incrocia la linea di mira</translation>
        </message>
        <message>
            <source>highest %1 above the line of sight at %2</source>
            <translation>punto più alto %1 sopra la linea di mira a %2</translation>
        </message>
        <message>
            <source>never above the line of sight</source>
            <translation>mai sopra la linea di mira</translation>
        </message>
        <message>
            <source>drawn to %1</source>
            <translation>tracciato fino a %1</translation>
        </message>
        <message>
            <source>%1: %2.</source>
            <translation>%1: %2.</translation>
        </message>
        <message>
            <source>Shaded: within ±%1 of the line of sight from %2 to %3.</source>
            <translation>In ombra: entro ±%1 dalla linea di mira da %2 a %3.</translation>
        </message>
        <message>
            <source>Shaded: within ±%1 of the line of sight from %2 to %3 when sighted in at %4 (the dashed path).</source>
            <translation>In ombra: entro ±%1 dalla linea di mira da %2 a %3 se azzerato a %4 (la traiettoria tratteggiata).</translation>
        </message>
        <message>
            <source>%1: path %2, drift %3, %4</source>
            <translation>%1: traiettoria %2, deriva %3, %4</translation>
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
        <name>DragFit</name>
        <message>
            <source>The classic model has no drag to fit; choose the point-mass model.</source>
            <translation>Il modello classico non ha una resistenza da adattare; scegli il modello a massa puntiforme.</translation>
        </message>
        <message>
            <source>A group's height fits the drag only past the sight-in distance (%1 %2).</source>
            <translation>Un'altezza della rosata adatta la resistenza solo oltre la distanza di azzeramento (%1 %2).</translation>
        </message>
        <message>
            <source>Speed is not a valid number</source>
            <translation>La velocità non è un numero valido</translation>
        </message>
        <message>
            <source>Speed must be greater than %1 ft/s</source>
            <translation>La velocità deve essere maggiore di %1 ft/s</translation>
        </message>
        <message>
            <source>Speed must be less than %1 ft/s</source>
            <translation>La velocità deve essere minore di %1 ft/s</translation>
        </message>
        <message>
            <source>Speed must be greater than %1 m/s</source>
            <translation>La velocità deve essere maggiore di %1 m/s</translation>
        </message>
        <message>
            <source>Speed must be less than %1 m/s</source>
            <translation>La velocità deve essere minore di %1 m/s</translation>
        </message>
        <message>
            <source>Path is not a valid number</source>
            <translation>L'altezza della traiettoria non è un numero valido</translation>
        </message>
        <message>
            <source>Path must be greater than %1 in.</source>
            <translation>L'altezza della traiettoria deve essere maggiore di %1 in.</translation>
        </message>
        <message>
            <source>Path must be less than %1 in.</source>
            <translation>L'altezza della traiettoria deve essere minore di %1 in.</translation>
        </message>
        <message>
            <source>Path must be greater than %1 cm.</source>
            <translation>L'altezza della traiettoria deve essere maggiore di %1 cm.</translation>
        </message>
        <message>
            <source>Path must be less than %1 cm.</source>
            <translation>L'altezza della traiettoria deve essere minore di %1 cm.</translation>
        </message>
        <message>
            <source>Distance is not a whole number of yards</source>
            <translation>La distanza non è un numero intero di iarde</translation>
        </message>
        <message>
            <source>Distance must be greater than 1 yd.</source>
            <translation>La distanza deve essere maggiore di 1 yd.</translation>
        </message>
        <message>
            <source>Distance must be less than 395 yd.</source>
            <translation>La distanza deve essere minore di 395 yd.</translation>
        </message>
        <message>
            <source>Distance is not a whole number of metres</source>
            <translation>La distanza non è un numero intero di metri</translation>
        </message>
        <message>
            <source>Distance must be greater than 1 m.</source>
            <translation>La distanza deve essere maggiore di 1 m.</translation>
        </message>
        <message>
            <source>Distance must be less than 395 m.</source>
            <translation>La distanza deve essere minore di 395 m.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 carries the ball to %3.</source>
            <translation>Nessun fattore di forma da %1 a %2 porta la palla fino a %3.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 gives %3 %4 at %5; they give at most %6 %4.</source>
            <translation>Nessun fattore di forma da %1 a %2 dà %3 %4 a %5; danno al massimo %6 %4.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.</source>
            <translation>Nessun fattore di forma da %1 a %2 dà %3 %4 a %5; danno da %6 a %7 %4.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 carries the ball to %3.</source>
            <translation>Nessun coefficiente balistico da %1 a %2 porta la palla fino a %3.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give at most %6 %4.</source>
            <translation>Nessun coefficiente balistico da %1 a %2 dà %3 %4 a %5; danno al massimo %6 %4.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.</source>
            <translation>Nessun coefficiente balistico da %1 a %2 dà %3 %4 a %5; danno da %6 a %7 %4.</translation>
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
        <message>
            <source>Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding dead on; practise or get closer.</source>
            <translation>Già a %2 meno di 1 colpo su %1 va nella zona di %3, mirando al centro; esercitati o avvicinati.</translation>
        </message>
        <message>
            <source>Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding for the range; practise or get closer.</source>
            <translation>Già a %2 meno di 1 colpo su %1 va nella zona di %3, correggendo per la distanza; esercitati o avvicinati.</translation>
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
        <message>
            <source>1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding dead on.</source>
            <translation>1 colpo su %1 va nella zona di %2 a ogni distanza calcolata, fino a %3, mirando al centro.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding for the range.</source>
            <translation>1 colpo su %1 va nella zona di %2 a ogni distanza calcolata, fino a %3, correggendo per la distanza.</translation>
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
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 the ball keeps less than %4.</source>
            <translation>1 colpo su %1 va nella zona di %2 fino a %3, mirando al centro; oltre %3 la palla conserva meno di %4.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 the ball keeps less than %4.</source>
            <translation>1 colpo su %1 va nella zona di %2 fino a %3, correggendo per la distanza; oltre %3 la palla conserva meno di %4.</translation>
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
            <source>1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 practise or get closer.</source>
            <translation>1 colpo su %1 va nella zona di %2 fino a %3, mirando al centro; oltre %3 esercitati o avvicinati.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 practise or get closer.</source>
            <translation>1 colpo su %1 va nella zona di %2 fino a %3, correggendo per la distanza; oltre %3 esercitati o avvicinati.</translation>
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
            <source>%1 to %2 every %3</source>
            <translation>da %1 a %2 ogni %3</translation>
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
        <name>LoadBook</name>
        <message>
            <source>it cannot be read: %1</source>
            <translation>non può essere letto: %1</translation>
        </message>
        <message>
            <source>it is not an SQLite database</source>
            <translation>non è un database SQLite</translation>
        </message>
        <message>
            <source>it cannot be opened (%1)</source>
            <translation>non può essere aperto (%1)</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <translation>non è un file</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>non esiste</translation>
        </message>
        <message>
            <source>it is read-only</source>
            <translation>è di sola lettura</translation>
        </message>
        <message>
            <source>its folder %1 cannot be made</source>
            <translation>la sua cartella %1 non può essere creata</translation>
        </message>
        <message>
            <source>Qt's SQLite driver (QSQLITE) is not installed</source>
            <translation>Il driver SQLite di Qt (QSQLITE) non è installato</translation>
        </message>
        <message>
            <source>it is an SQLite database but not a load book</source>
            <translation>è un database SQLite ma non un archivio delle cariche</translation>
        </message>
        <message>
            <source>it was written by a newer version of Vellaro (book format %1; this version reads format %2)</source>
            <translation>è stato scritto da una versione più recente di Vellaro (formato dell'archivio %1; questa versione legge il formato %2)</translation>
        </message>
        <message>
            <source>it is a load book of an unknown format (book format %1, which no version of Vellaro writes)</source>
            <translation>è un archivio delle cariche di formato sconosciuto (formato dell'archivio %1, che nessuna versione di Vellaro scrive)</translation>
        </message>
        <message>
            <source>it is corrupt (a load book without its table of loads)</source>
            <translation>è danneggiato (un archivio delle cariche senza la sua tabella delle cariche)</translation>
        </message>
        <message>
            <source>it is corrupt (its table of loads lacks the column '%1')</source>
            <translation>è danneggiato (alla sua tabella delle cariche manca la colonna «%1»)</translation>
        </message>
        <message>
            <source>it is corrupt (its table of loads lacks the columns '%1')</source>
            <translation>è danneggiato (alla sua tabella delle cariche mancano le colonne «%1»)</translation>
        </message>
        <message>
            <source>it is corrupt (SQLite's check finds damaged pages)</source>
            <translation>è danneggiato (il controllo di SQLite trova pagine danneggiate)</translation>
        </message>
        <message>
            <source>it cannot be used (%1)</source>
            <translation>non è utilizzabile (%1)</translation>
        </message>
        <message>
            <source>another program kept it busy for more than %1 s</source>
            <translation>un altro programma lo ha tenuto occupato per più di %1 s</translation>
        </message>
        <message>
            <source>it is corrupt (%1)</source>
            <translation>è danneggiato (%1)</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>il disco è pieno</translation>
        </message>
        <message>
            <source>it cannot be read or written (%1)</source>
            <translation>non può essere né letto né scritto (%1)</translation>
        </message>
        <message>
            <source>SQLite refused it (%1)</source>
            <translation>SQLite lo ha rifiutato (%1)</translation>
        </message>
        <message>
            <source>the load '%1' has its %2 at %3, outside the accepted values, %4</source>
            <translation>la carica «%1» ha come %2 il valore %3, fuori dai valori ammessi, %4</translation>
        </message>
        <message>
            <source>the load '%1' names a hold this program does not have, '%2'</source>
            <translation>la carica «%1» indica una mira che questo programma non ha: «%2»</translation>
        </message>
        <message>
            <source>vital zone</source>
            <translation>zona vitale</translation>
        </message>
        <message>
            <source>group</source>
            <translation>rosata</translation>
        </message>
        <message>
            <source>velocity's standard deviation</source>
            <translation>deviazione standard della velocità</translation>
        </message>
        <message>
            <source>wind call's standard deviation</source>
            <translation>deviazione standard della stima del vento</translation>
        </message>
        <message>
            <source>range estimate's standard deviation</source>
            <translation>deviazione standard della stima della distanza</translation>
        </message>
        <message>
            <source>hit threshold</source>
            <translation>soglia di colpi a segno</translation>
        </message>
        <message>
            <source>minimum energy</source>
            <translation>energia minima</translation>
        </message>
        <message>
            <source>a load needs a name</source>
            <translation>una carica deve avere un nome</translation>
        </message>
        <message>
            <source>the name '%1…' is longer than %2 characters</source>
            <translation>il nome «%1…» supera i %2 caratteri</translation>
        </message>
        <message>
            <source>the name '%1' holds a control character (a tab or a line break, for instance)</source>
            <translation>il nome «%1» contiene un carattere di controllo (per esempio una tabulazione o un a capo)</translation>
        </message>
        <message>
            <source>notes longer than %1 characters</source>
            <translation>note più lunghe di %1 caratteri</translation>
        </message>
        <message>
            <source>the load '%1' has notes longer than %2 characters</source>
            <translation>la carica «%1» ha note più lunghe di %2 caratteri</translation>
        </message>
        <message>
            <source>the load '%1' names no model</source>
            <translation>la carica «%1» non indica alcun modello</translation>
        </message>
        <message>
            <source>the load '%1' is for a model this program does not have, '%2'</source>
            <translation>la carica «%1» è per un modello che questo programma non ha: «%2»</translation>
        </message>
        <message>
            <source>the load '%1' names a drag table this program does not have, '%2'</source>
            <translation>la carica «%1» indica una tabella di resistenza che questo programma non ha: «%2»</translation>
        </message>
        <message>
            <source>the load '%1' names a pressure source this program does not have, '%2'</source>
            <translation>il carico '%1' indica una fonte di pressione che questo programma non conosce, '%2'</translation>
        </message>
        <message>
            <source>the load '%1' names a twist hand this program does not have, '%2'</source>
            <translation>la carica «%1» indica un verso del passo che questo programma non ha: «%2»</translation>
        </message>
        <message>
            <source>it cannot be listed (no count of its loads)</source>
            <translation>non può essere elencato (nessun conteggio delle sue cariche)</translation>
        </message>
        <message>
            <source>the load '%1' has no "dispersion" (null when none is set)</source>
            <translation>la carica «%1» non ha "dispersion" (null se non è indicata)</translation>
        </message>
        <message>
            <source>the load '%1' has a dispersion of the wrong kind</source>
            <translation>la carica «%1» ha una dispersione del tipo sbagliato</translation>
        </message>
        <message>
            <source>the load '%1' has no text for "hold" in its dispersion</source>
            <translation>la carica «%1» non ha un testo per "hold" nella sua dispersione</translation>
        </message>
        <message>
            <source>the load '%1' has no number for "%2" in its dispersion</source>
            <translation>la carica «%1» non ha un numero per "%2" nella sua dispersione</translation>
        </message>
        <message>
            <source>load %1 of the list is not a JSON object</source>
            <translation>la carica %1 dell'elenco non è un oggetto JSON</translation>
        </message>
        <message>
            <source>load %1 of the list has no name</source>
            <translation>la carica %1 dell'elenco non ha un nome</translation>
        </message>
        <message>
            <source>the load '%1' has no number for "%2"</source>
            <translation>la carica «%1» non ha un numero per "%2"</translation>
        </message>
        <message>
            <source>the load '%1' has no text for "%2"</source>
            <translation>la carica «%1» non ha un testo per "%2"</translation>
        </message>
        <message>
            <source>the load '%1' has a model, form factor, notes or saved time of the wrong kind</source>
            <translation>la carica «%1» ha un modello, un fattore di forma, note o un'ora di salvataggio del tipo sbagliato</translation>
        </message>
        <message>
            <source>the load '%1' has a drag table of the wrong kind</source>
            <translation>la carica «%1» ha una tabella di resistenza del tipo sbagliato</translation>
        </message>
        <message>
            <source>the load '%1' has a pressure source of the wrong kind</source>
            <translation>il carico '%1' ha una fonte di pressione del tipo sbagliato</translation>
        </message>
        <message>
            <source>the load '%1' has a twist hand of the wrong kind</source>
            <translation>la carica «%1» ha un verso del passo del tipo sbagliato</translation>
        </message>
        <message>
            <source>the load '%1' has a saved time that is not a date and time in ISO 8601</source>
            <translation>la carica «%1» ha un'ora di salvataggio che non è una data e ora ISO 8601</translation>
        </message>
        <message>
            <source>the load '%1' has a saved time outside the years 1 to 9999 in UTC</source>
            <translation>la carica «%1» ha un'ora di salvataggio fuori dagli anni da 1 a 9999 in UTC</translation>
        </message>
        <message>
            <source>it is not JSON (%1 at byte %2)</source>
            <translation>non è JSON (%1 al byte %2)</translation>
        </message>
        <message>
            <source>it is not JSON (half of a character, a lone surrogate, at byte %1)</source>
            <translation>non è JSON (mezzo carattere, un surrogato isolato, al byte %1)</translation>
        </message>
        <message>
            <source>it is not a list of Vellaro loads (its "format" is not "%1")</source>
            <translation>non è un elenco di cariche Vellaro (il suo "format" non è "%1")</translation>
        </message>
        <message>
            <source>its "version" is not a version of the loads format</source>
            <translation>la sua "version" non è una versione del formato delle cariche</translation>
        </message>
        <message>
            <source>it was written by a newer version of Vellaro (loads format %1; this version reads format %2)</source>
            <translation>è stato scritto da una versione più recente di Vellaro (formato delle cariche %1; questa versione legge il formato %2)</translation>
        </message>
        <message>
            <source>it has no list of "loads"</source>
            <translation>non ha un elenco "loads"</translation>
        </message>
        <message>
            <source>it has two loads named '%1'</source>
            <translation>ha due cariche di nome «%1»</translation>
        </message>
        <message>
            <source>it cannot be listed (Qt's SQL driver is not SQLite's)</source>
            <translation>non può essere elencato (il driver SQL di Qt non è quello di SQLite)</translation>
        </message>
        <message>
            <source>it cannot be listed (%1)</source>
            <translation>non può essere elencato (%1)</translation>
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
        <name>Parameters</name>
        <message>
            <source>caliber</source>
            <translation>calibro</translation>
        </message>
        <message>
            <source>Caliber:</source>
            <translation>Calibro:</translation>
        </message>
        <message>
            <source>Caliber, in inches</source>
            <translation>Calibro, in pollici</translation>
        </message>
        <message>
            <source>Caliber, in millimetres</source>
            <translation>Calibro, in millimetri</translation>
        </message>
        <message>
            <source>Caliber is not a valid number</source>
            <translation>Il calibro non è un numero valido</translation>
        </message>
        <message>
            <source>Caliber must be greater than 0.05</source>
            <translation>Il calibro deve essere maggiore di 0.05</translation>
        </message>
        <message>
            <source>Caliber must be less than 1.5</source>
            <translation>Il calibro deve essere minore di 1.5</translation>
        </message>
        <message>
            <source>Caliber must be greater than %1 mm</source>
            <translation>Il calibro deve essere maggiore di %1 mm</translation>
        </message>
        <message>
            <source>Caliber must be less than %1 mm</source>
            <translation>Il calibro deve essere minore di %1 mm</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>peso</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>Peso:</translation>
        </message>
        <message>
            <source>Weight, in grains</source>
            <translation>Peso, in grani</translation>
        </message>
        <message>
            <source>Weight, in grams</source>
            <translation>Peso, in grammi</translation>
        </message>
        <message>
            <source>Weight is not a valid number</source>
            <translation>Il peso non è un numero valido</translation>
        </message>
        <message>
            <source>Weight must be greater than 1 gr.</source>
            <translation>Il peso deve essere maggiore di 1 gr.</translation>
        </message>
        <message>
            <source>Weight must be less than 7000 gr.</source>
            <translation>Il peso deve essere minore di 7000 gr.</translation>
        </message>
        <message>
            <source>Weight must be greater than %1 g.</source>
            <translation>Il peso deve essere maggiore di %1 g.</translation>
        </message>
        <message>
            <source>Weight must be less than %1 g.</source>
            <translation>Il peso deve essere minore di %1 g.</translation>
        </message>
        <message>
            <source>velocity</source>
            <translation>velocità alla volata</translation>
        </message>
        <message>
            <source>Muzzle Velocity:</source>
            <translation>Velocità alla volata:</translation>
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
            <translation>La V0 non è un numero valido</translation>
        </message>
        <message>
            <source>MV must be greater than 100 fps</source>
            <translation>La V0 deve essere maggiore di 100 fps</translation>
        </message>
        <message>
            <source>MV must be less than 4000 fps</source>
            <translation>La V0 deve essere minore di 4000 fps</translation>
        </message>
        <message>
            <source>MV must be greater than %1 m/s</source>
            <translation>La V0 deve essere maggiore di %1 m/s</translation>
        </message>
        <message>
            <source>MV must be less than %1 m/s</source>
            <translation>La V0 deve essere minore di %1 m/s</translation>
        </message>
        <message>
            <source>sight height</source>
            <translation>altezza della mira</translation>
        </message>
        <message>
            <source>Sight Height:</source>
            <translation>Altezza della mira:</translation>
        </message>
        <message>
            <source>Top of front sight above bore center in inches</source>
            <translation>Sommità del mirino sopra l'asse della canna, in pollici</translation>
        </message>
        <message>
            <source>Top of front sight above bore center in centimetres</source>
            <translation>Sommità del mirino sopra l'asse della canna, in centimetri</translation>
        </message>
        <message>
            <source>sight %1 in</source>
            <translation>altezza della mira %1 in</translation>
        </message>
        <message>
            <source>sight %1 cm</source>
            <translation>altezza della mira %1 cm</translation>
        </message>
        <message>
            <source>Sight height is not a valid number</source>
            <translation>L'altezza della mira non è un numero valido</translation>
        </message>
        <message>
            <source>Sight height must be greater than 0 in.</source>
            <translation>L'altezza della mira deve essere maggiore di 0 in.</translation>
        </message>
        <message>
            <source>Sight height must be less than 12 in.</source>
            <translation>L'altezza della mira deve essere minore di 12 in.</translation>
        </message>
        <message>
            <source>Sight height must be greater than %1 cm.</source>
            <translation>L'altezza della mira deve essere maggiore di %1 cm.</translation>
        </message>
        <message>
            <source>Sight height must be less than %1 cm.</source>
            <translation>L'altezza della mira deve essere minore di %1 cm.</translation>
        </message>
        <message>
            <source>sight distance</source>
            <translation>distanza di azzeramento</translation>
        </message>
        <message>
            <source>Sighting Distance:</source>
            <translation>Distanza di azzeramento:</translation>
        </message>
        <message>
            <source>Sight-in distance, in yards</source>
            <translation>Distanza di azzeramento, in iarde</translation>
        </message>
        <message>
            <source>Sight-in distance, in metres</source>
            <translation>Distanza di azzeramento, in metri</translation>
        </message>
        <message>
            <source>sight-in %1 yd</source>
            <translation>azzerato a %1 yd</translation>
        </message>
        <message>
            <source>sight-in %1 m</source>
            <translation>azzerato a %1 m</translation>
        </message>
        <message>
            <source>Aim point is not a valid number</source>
            <translation>La distanza di azzeramento non è un numero valido</translation>
        </message>
        <message>
            <source>Aim point must be greater than 5 yds.</source>
            <translation>La distanza di azzeramento deve essere maggiore di 5 yds.</translation>
        </message>
        <message>
            <source>Aim point must be less than 200 yds.</source>
            <translation>La distanza di azzeramento deve essere minore di 200 yds.</translation>
        </message>
        <message>
            <source>Aim point must be greater than %1 m.</source>
            <translation>La distanza di azzeramento deve essere maggiore di %1 m.</translation>
        </message>
        <message>
            <source>Aim point must be less than %1 m.</source>
            <translation>La distanza di azzeramento deve essere minore di %1 m.</translation>
        </message>
        <message>
            <source>wind</source>
            <translation>vento laterale</translation>
        </message>
        <message>
            <source>Cross Wind:</source>
            <translation>Vento laterale:</translation>
        </message>
        <message>
            <source>Cross wind in mph</source>
            <translation>Vento laterale in mph</translation>
        </message>
        <message>
            <source>Cross wind in m/s</source>
            <translation>Vento laterale in m/s</translation>
        </message>
        <message>
            <source>wind %1 mph</source>
            <translation>vento %1 mph</translation>
        </message>
        <message>
            <source>wind %1 m/s</source>
            <translation>vento %1 m/s</translation>
        </message>
        <message>
            <source>Wind is not a valid number</source>
            <translation>Il vento non è un numero valido</translation>
        </message>
        <message>
            <source>Wind must be greater than 0</source>
            <translation>Il vento deve essere maggiore di 0</translation>
        </message>
        <message>
            <source>Wind must be less than 60 mph</source>
            <translation>Il vento deve essere minore di 60 mph</translation>
        </message>
        <message>
            <source>Wind must be greater than %1 m/s</source>
            <translation>Il vento deve essere maggiore di %1 m/s</translation>
        </message>
        <message>
            <source>Wind must be less than %1 m/s</source>
            <translation>Il vento deve essere minore di %1 m/s</translation>
        </message>
        <message>
            <source>altitude</source>
            <translation>altitudine</translation>
        </message>
        <message>
            <source>Altitude:</source>
            <translation>Altitudine:</translation>
        </message>
        <message>
            <source>temperature</source>
            <translation>temperatura</translation>
        </message>
        <message>
            <source>Temperature:</source>
            <translation>Temperatura:</translation>
        </message>
        <message>
            <source>Air temperature, in degrees Fahrenheit</source>
            <translation>Temperatura dell'aria, in gradi Fahrenheit</translation>
        </message>
        <message>
            <source>Air temperature, in degrees Celsius</source>
            <translation>Temperatura dell'aria, in gradi Celsius</translation>
        </message>
        <message>
            <source>Temperature is not a valid number</source>
            <translation>La temperatura non è un numero valido</translation>
        </message>
        <message>
            <source>Temp. must be greater than -10 deg.</source>
            <translation>La temp. deve essere maggiore di -10 deg.</translation>
        </message>
        <message>
            <source>Temp. must be less than 120 deg.</source>
            <translation>La temp. deve essere minore di 120 deg.</translation>
        </message>
        <message>
            <source>Temp. must be greater than %1 °C.</source>
            <translation>La temp. deve essere maggiore di %1 °C.</translation>
        </message>
        <message>
            <source>Temp. must be less than %1 °C.</source>
            <translation>La temp. deve essere minore di %1 °C.</translation>
        </message>
        <message>
            <source>pressure</source>
            <translation>pressione</translation>
        </message>
        <message>
            <source>&amp;Pressure:</source>
            <translation>&amp;Pressione:</translation>
        </message>
        <message>
            <source>Air pressure, in inches of mercury, %1</source>
            <translation>Pressione dell'aria, in pollici di mercurio, %1</translation>
        </message>
        <message>
            <source>Air pressure, in hectopascals, %1</source>
            <translation>Pressione dell'aria, in ettopascal, %1</translation>
        </message>
        <message>
            <source>Pressure is not a valid number</source>
            <translation>La pressione non è un numero valido</translation>
        </message>
        <message>
            <source>Pressure must be greater than 15 inHg.</source>
            <translation>La pressione deve essere maggiore di 15 inHg.</translation>
        </message>
        <message>
            <source>Pressure must be less than 32.5 inHg.</source>
            <translation>La pressione deve essere minore di 32.5 inHg.</translation>
        </message>
        <message>
            <source>Pressure must be greater than %1 hPa.</source>
            <translation>La pressione deve essere maggiore di %1 hPa.</translation>
        </message>
        <message>
            <source>Pressure must be less than %1 hPa.</source>
            <translation>La pressione deve essere minore di %1 hPa.</translation>
        </message>
        <message>
            <source>humidity</source>
            <translation>umidità</translation>
        </message>
        <message>
            <source>&amp;Humidity:</source>
            <translation>&amp;Umidità:</translation>
        </message>
        <message>
            <source>Relative humidity, in percent, %1</source>
            <translation>Umidità relativa, in percento, %1</translation>
        </message>
        <message>
            <source>humidity %1 %</source>
            <translation>umidità %1 %</translation>
        </message>
        <message>
            <source>Humidity is not a valid number</source>
            <translation>L'umidità non è un numero valido</translation>
        </message>
        <message>
            <source>Humidity must be greater than 0 %.</source>
            <translation>L'umidità deve essere maggiore di 0 %.</translation>
        </message>
        <message>
            <source>Humidity must be less than 100 %.</source>
            <translation>L'umidità deve essere minore di 100 %.</translation>
        </message>
        <message>
            <source>form factor</source>
            <translation>fattore di forma</translation>
        </message>
        <message>
            <source>&amp;Form Factor:</source>
            <translation>&amp;Fattore di forma:</translation>
        </message>
        <message>
            <source>Scales the sphere's drag, %1</source>
            <translation>Scala la resistenza della sfera, %1</translation>
        </message>
        <message>
            <source>form factor %1</source>
            <translation>fattore di forma %1</translation>
        </message>
        <message>
            <source>Form factor is not a valid number</source>
            <translation>Il fattore di forma non è un numero valido</translation>
        </message>
        <message>
            <source>Form factor must be greater than 0.5</source>
            <translation>Il fattore di forma deve essere maggiore di 0.5</translation>
        </message>
        <message>
            <source>Form factor must be less than 2</source>
            <translation>Il fattore di forma deve essere minore di 2</translation>
        </message>
        <message>
            <source>ballistic coefficient</source>
            <translation>coefficiente balistico</translation>
        </message>
        <message>
            <source>&amp;Ballistic Coefficient:</source>
            <translation>Coefficiente &amp;balistico:</translation>
        </message>
        <message>
            <source>The bullet maker's G1 or G7 coefficient, %1</source>
            <translation>Il coefficiente G1 o G7 del produttore della palla, %1</translation>
        </message>
        <message>
            <source>BC %1</source>
            <translation>CB %1</translation>
        </message>
        <message>
            <source>Ballistic coefficient is not a valid number</source>
            <translation>Il coefficiente balistico non è un numero valido</translation>
        </message>
        <message>
            <source>Ballistic coefficient must be greater than 0.01</source>
            <translation>Il coefficiente balistico deve essere maggiore di 0.01</translation>
        </message>
        <message>
            <source>Ballistic coefficient must be less than 2</source>
            <translation>Il coefficiente balistico deve essere minore di 2</translation>
        </message>
        <message>
            <source>shooting angle</source>
            <translation>angolo di tiro</translation>
        </message>
        <message>
            <source>Shooting &amp;Angle:</source>
            <translation>&amp;Angolo di tiro:</translation>
        </message>
        <message>
            <source>Degrees up (positive) or down (negative), %1; sighted in on level ground</source>
            <translation>Gradi verso l'alto (positivi) o il basso (negativi), %1; azzerato in piano</translation>
        </message>
        <message>
            <source>angle %1°</source>
            <translation>angolo %1°</translation>
        </message>
        <message>
            <source>Shooting angle is not a valid number</source>
            <translation>L'angolo di tiro non è un numero valido</translation>
        </message>
        <message>
            <source>Shooting angle must be greater than -60 deg.</source>
            <translation>L'angolo di tiro deve essere maggiore di -60 deg.</translation>
        </message>
        <message>
            <source>Shooting angle must be less than 60 deg.</source>
            <translation>L'angolo di tiro deve essere minore di 60 deg.</translation>
        </message>
        <message>
            <source>wind direction</source>
            <translation>direzione del vento</translation>
        </message>
        <message>
            <source>&amp;Wind From:</source>
            <translation>&amp;Vento da:</translation>
        </message>
        <message>
            <source>Where the wind blows from, clockwise from the target, %1</source>
            <translation>Da dove soffia il vento, in senso orario dal bersaglio, %1</translation>
        </message>
        <message>
            <source>wind from %1°</source>
            <translation>vento da %1°</translation>
        </message>
        <message>
            <source>Wind direction is not a valid number</source>
            <translation>La direzione del vento non è un numero valido</translation>
        </message>
        <message>
            <source>Wind direction must be greater than 0 deg.</source>
            <translation>La direzione del vento deve essere maggiore di 0 deg.</translation>
        </message>
        <message>
            <source>Wind direction must be less than 359.9 deg.</source>
            <translation>La direzione del vento deve essere minore di 359.9 deg.</translation>
        </message>
        <message>
            <source>bullet length</source>
            <translation>lunghezza del proiettile</translation>
        </message>
        <message>
            <source>Bullet &amp;Length:</source>
            <translation>&amp;Lunghezza del proiettile:</translation>
        </message>
        <message>
            <source>The bullet's length in inches, %1; with the twist, its stability and spin drift</source>
            <translation>La lunghezza del proiettile in pollici, %1; con il passo, la sua stabilità e la deriva giroscopica</translation>
        </message>
        <message>
            <source>The bullet's length in millimetres, %1; with the twist, its stability and spin drift</source>
            <translation>La lunghezza del proiettile in millimetri, %1; con il passo, la sua stabilità e la deriva giroscopica</translation>
        </message>
        <message>
            <source>%1 in long</source>
            <translation>lungo %1 in</translation>
        </message>
        <message>
            <source>%1 mm long</source>
            <translation>lungo %1 mm</translation>
        </message>
        <message>
            <source>Bullet length is not a valid number</source>
            <translation>La lunghezza del proiettile non è un numero valido</translation>
        </message>
        <message>
            <source>Bullet length must be greater than 0.1 in.</source>
            <translation>La lunghezza del proiettile deve essere maggiore di 0.1 in.</translation>
        </message>
        <message>
            <source>Bullet length must be less than 3 in.</source>
            <translation>La lunghezza del proiettile deve essere minore di 3 in.</translation>
        </message>
        <message>
            <source>Bullet length must be greater than %1 mm.</source>
            <translation>La lunghezza del proiettile deve essere maggiore di %1 mm.</translation>
        </message>
        <message>
            <source>Bullet length must be less than %1 mm.</source>
            <translation>La lunghezza del proiettile deve essere minore di %1 mm.</translation>
        </message>
        <message>
            <source>twist</source>
            <translation>passo</translation>
        </message>
        <message>
            <source>Twi&amp;st, One Turn In:</source>
            <translation>Pa&amp;sso, un giro in:</translation>
        </message>
        <message>
            <source>The rifling's twist, one turn in so many inches, %1</source>
            <translation>Il passo della rigatura, un giro in tanti pollici, %1</translation>
        </message>
        <message>
            <source>The rifling's twist, one turn in so many millimetres, %1</source>
            <translation>Il passo della rigatura, un giro in tanti millimetri, %1</translation>
        </message>
        <message>
            <source>1:%1 in twist</source>
            <translation>passo 1:%1 in</translation>
        </message>
        <message>
            <source>1:%1 mm twist</source>
            <translation>passo 1:%1 mm</translation>
        </message>
        <message>
            <source>Twist is not a valid number</source>
            <translation>Il passo non è un numero valido</translation>
        </message>
        <message>
            <source>Twist must be greater than 3 in.</source>
            <translation>Il passo deve essere maggiore di 3 in.</translation>
        </message>
        <message>
            <source>Twist must be less than 200 in.</source>
            <translation>Il passo deve essere minore di 200 in.</translation>
        </message>
        <message>
            <source>Twist must be greater than %1 mm.</source>
            <translation>Il passo deve essere maggiore di %1 mm.</translation>
        </message>
        <message>
            <source>Twist must be less than %1 mm.</source>
            <translation>Il passo deve essere minore di %1 mm.</translation>
        </message>
        <message>
            <source>Altitude must be one of %1 ft.</source>
            <translation>L'altitudine deve essere uno dei valori %1 ft.</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>da %1 a %2</translation>
        </message>
        <message>
            <source>Vital zone is not a valid number</source>
            <translation>La zona vitale non è un numero valido</translation>
        </message>
        <message>
            <source>Vital zone must be greater than 1 in.</source>
            <translation>La zona vitale deve essere maggiore di 1 in.</translation>
        </message>
        <message>
            <source>Vital zone must be less than 48 in.</source>
            <translation>La zona vitale deve essere minore di 48 in.</translation>
        </message>
        <message>
            <source>Minimum energy is not a valid number</source>
            <translation>L'energia minima non è un numero valido</translation>
        </message>
        <message>
            <source>Minimum energy must be 0 ft·lb (no floor) or more.</source>
            <translation>L'energia minima deve essere 0 ft·lb (nessuna soglia) o più.</translation>
        </message>
        <message>
            <source>Minimum energy must be less than 10000 ft·lb.</source>
            <translation>L'energia minima deve essere minore di 10000 ft·lb.</translation>
        </message>
        <message>
            <source>Altitude must be one of %1 %2.</source>
            <translation>L'altitudine deve essere uno dei valori %1 %2.</translation>
        </message>
        <message>
            <source>Vital zone must be greater than 2.5 cm.</source>
            <translation>La zona vitale deve essere maggiore di 2.5 cm.</translation>
        </message>
        <message>
            <source>Vital zone must be less than 121.9 cm.</source>
            <translation>La zona vitale deve essere minore di 121.9 cm.</translation>
        </message>
        <message>
            <source>Minimum energy must be greater than 0 J.</source>
            <translation>L'energia minima deve essere maggiore di 0 J.</translation>
        </message>
        <message>
            <source>Minimum energy must be less than 13558 J.</source>
            <translation>L'energia minima deve essere minore di 13558 J.</translation>
        </message>
    </context>
    <context>
        <name>PointBlank</name>
        <message>
            <source>on the aim at %1, its highest</source>
            <translation>sul punto mirato a %1, il punto più alto</translation>
        </message>
        <message>
            <source>on the aim at %1</source>
            <translation>sul punto mirato a %1</translation>
        </message>
        <message>
            <source>%1 %2 high at %3, its highest</source>
            <translation>%1 %2 sopra a %3, il punto più alto</translation>
        </message>
        <message>
            <source>%1 %2 high at %3</source>
            <translation>%1 %2 sopra a %3</translation>
        </message>
        <message>
            <source>%1 %2 low at %3, its highest</source>
            <translation>%1 %2 sotto a %3, il punto più alto</translation>
        </message>
        <message>
            <source>%1 %2 low at %3</source>
            <translation>%1 %2 sotto a %3</translation>
        </message>
        <message>
            <source>Sight in at %1: %2. The ball stays within %3 of the aim from the muzzle to %4.</source>
            <translation>Azzerare a %1: %2. La palla resta entro %3 dal punto mirato dalla volata a %4.</translation>
        </message>
        <message>
            <source>Sight in at %1: %2. The ball stays within %3 of the aim from %4 to %5.</source>
            <translation>Azzerare a %1: %2. La palla resta entro %3 dal punto mirato tra %4 e %5.</translation>
        </message>
        <message>
            <source>No minimum energy is asked for.</source>
            <translation>Non è richiesta alcuna energia minima.</translation>
        </message>
        <message>
            <source>It leaves the muzzle with %1, less than %2.</source>
            <translation>Lascia la volata con %1, meno di %2.</translation>
        </message>
        <message>
            <source>It keeps %1 to %2, the end of its flight.</source>
            <translation>Conserva %1 fino a %2, la fine del suo volo.</translation>
        </message>
        <message>
            <source>It keeps %1 to %2.</source>
            <translation>Conserva %1 fino a %2.</translation>
        </message>
        <message>
            <source>The ball does not fly a metre, so there is no sight-in to find.</source>
            <translation>La palla non vola nemmeno per un metro, quindi non c'è un azzeramento da trovare.</translation>
        </message>
        <message>
            <source>The ball does not fly a yard, so there is no sight-in to find.</source>
            <translation>La palla non vola nemmeno per una iarda, quindi non c'è un azzeramento da trovare.</translation>
        </message>
        <message>
            <source>No sight-in keeps the ball within %1 of the aim.</source>
            <translation>Nessun azzeramento mantiene la palla entro %1 dal punto mirato.</translation>
        </message>
        <message>
            <source>Effective range: %1.</source>
            <translation>Portata utile: %1.</translation>
        </message>
        <message>
            <source>Effective range: none.</source>
            <translation>Portata utile: nessuna.</translation>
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
        <name>PointMassSettings</name>
        <message>
            <source>%1, BC %2</source>
            <translation>%1, CB %2</translation>
        </message>
        <message>
            <source>standard sphere, form factor %1</source>
            <translation>sfera standard, fattore di forma %1</translation>
        </message>
        <message>
            <source>standard sphere</source>
            <translation>sfera standard</translation>
        </message>
        <message>
            <source>level</source>
            <translation>in piano</translation>
        </message>
        <message>
            <source>%1° uphill</source>
            <translation>%1° in salita</translation>
        </message>
        <message>
            <source>%1° downhill</source>
            <translation>%1° in discesa</translation>
        </message>
        <message>
            <source>wind from %1</source>
            <translation>vento da %1</translation>
        </message>
        <message>
            <source>%1 o'clock</source>
            <translation>ore %1</translation>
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
        <name>Quantity</name>
        <message>
            <source>inches</source>
            <translation>pollici</translation>
        </message>
        <message>
            <source>an inch</source>
            <translation>un pollice</translation>
        </message>
        <message>
            <source>millimetres</source>
            <translation>millimetri</translation>
        </message>
        <message>
            <source>a millimetre</source>
            <translation>un millimetro</translation>
        </message>
        <message>
            <source>centimetres</source>
            <translation>centimetri</translation>
        </message>
        <message>
            <source>a centimetre</source>
            <translation>un centimetro</translation>
        </message>
        <message>
            <source>yards</source>
            <translation>iarde</translation>
        </message>
        <message>
            <source>a yard</source>
            <translation>una iarda</translation>
        </message>
        <message>
            <source>metres</source>
            <translation>metri</translation>
        </message>
        <message>
            <source>a metre</source>
            <translation>un metro</translation>
        </message>
        <message>
            <source>feet per second</source>
            <translation>piedi al secondo</translation>
        </message>
        <message>
            <source>a foot per second</source>
            <translation>un piede al secondo</translation>
        </message>
        <message>
            <source>metres per second</source>
            <translation>metri al secondo</translation>
        </message>
        <message>
            <source>a metre per second</source>
            <translation>un metro al secondo</translation>
        </message>
        <message>
            <source>miles per hour</source>
            <translation>miglia orarie</translation>
        </message>
        <message>
            <source>a mile per hour</source>
            <translation>un miglio orario</translation>
        </message>
        <message>
            <source>grains</source>
            <translation>grani</translation>
        </message>
        <message>
            <source>a grain</source>
            <translation>un grano</translation>
        </message>
        <message>
            <source>grams</source>
            <translation>grammi</translation>
        </message>
        <message>
            <source>a gram</source>
            <translation>un grammo</translation>
        </message>
        <message>
            <source>foot-pounds</source>
            <translation>piedi-libbra</translation>
        </message>
        <message>
            <source>a foot-pound</source>
            <translation>un piede-libbra</translation>
        </message>
        <message>
            <source>joules</source>
            <translation>joule</translation>
        </message>
        <message>
            <source>a joule</source>
            <translation>un joule</translation>
        </message>
        <message>
            <source>pounds</source>
            <translation>libbre</translation>
        </message>
        <message>
            <source>a pound</source>
            <translation>una libbra</translation>
        </message>
        <message>
            <source>newtons</source>
            <translation>newton</translation>
        </message>
        <message>
            <source>a newton</source>
            <translation>un newton</translation>
        </message>
        <message>
            <source>degrees F</source>
            <translation>gradi F</translation>
        </message>
        <message>
            <source>a degree F</source>
            <translation>un grado F</translation>
        </message>
        <message>
            <source>degrees C</source>
            <translation>gradi C</translation>
        </message>
        <message>
            <source>a degree C</source>
            <translation>un grado C</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>piedi</translation>
        </message>
        <message>
            <source>a foot</source>
            <translation>un piede</translation>
        </message>
        <message>
            <source>inches of mercury</source>
            <translation>pollici di mercurio</translation>
        </message>
        <message>
            <source>an inch of mercury</source>
            <translation>un pollice di mercurio</translation>
        </message>
        <message>
            <source>hectopascals</source>
            <translation>ettopascal</translation>
        </message>
        <message>
            <source>a hectopascal</source>
            <translation>un ettopascal</translation>
        </message>
        <message>
            <source>degrees</source>
            <translation>gradi</translation>
        </message>
        <message>
            <source>a degree</source>
            <translation>un grado</translation>
        </message>
        <message>
            <source>percent</source>
            <translation>percento</translation>
        </message>
        <message>
            <source>a percent</source>
            <translation>un percento</translation>
        </message>
    </context>
    <context>
        <name>RangeCard</name>
        <message>
            <source>Classic model</source>
            <translation>Modello classico</translation>
        </message>
        <message>
            <source>Point-mass model (standard sphere), form factor %1</source>
            <translation>Modello a massa puntiforme (sfera standard), fattore di forma %1</translation>
        </message>
        <message>
            <source>Point-mass model (%1)</source>
            <translation>Modello a massa puntiforme (%1)</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5, range SD %6; held for the judged range</source>
            <translation>A segno %: colpi in una zona di %1; rosata di %2 a 100 %3, deviazione standard della velocità %4, del vento %5, della distanza %6; mira corretta per la distanza stimata</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5; held dead on</source>
            <translation>A segno %: colpi in una zona di %1; rosata di %2 a 100 %3, deviazione standard della velocità %4, del vento %5; mira al centro</translation>
        </message>
        <message>
            <source>* Sampled %1 to %2 %3 past its distance: the flight takes at most one sample a 1 ms step, and the ball was covering more than 1 %3 a step.</source>
            <translation>* Rilevato da %1 a %2 %3 oltre la sua distanza: il calcolo rileva al massimo un punto per passo di 1 ms e la palla percorreva più di 1 %3 per passo.</translation>
        </message>
        <message>
            <source>* Sampled %1 %2 past its distance: the flight takes at most one sample a 1 ms step, and the ball was covering more than 1 %2 a step.</source>
            <translation>* Rilevato %1 %2 oltre la sua distanza: il calcolo rileva al massimo un punto per passo di 1 ms e la palla percorreva più di 1 %2 per passo.</translation>
        </message>
        <message>
            <source>distances are whole %1 from 1 to %2.</source>
            <translation>le distanze sono numeri interi di %1, da 1 a %2.</translation>
        </message>
        <message>
            <source>the last distance is before the first.</source>
            <translation>l'ultima distanza viene prima della prima.</translation>
        </message>
        <message>
            <source>a card holds at most %1 rows; these distances give %2.</source>
            <translation>una tabella contiene al massimo %1 righe; queste distanze ne danno %2.</translation>
        </message>
        <message>
            <source>Click is not a valid number</source>
            <translation>Il clic non è un numero valido</translation>
        </message>
        <message>
            <source>Click must be greater than 0.01 MOA</source>
            <translation>Il clic deve essere maggiore di 0.01 MOA</translation>
        </message>
        <message>
            <source>Click must be less than 10 MOA</source>
            <translation>Il clic deve essere minore di 10 MOA</translation>
        </message>
        <message>
            <source>Click must be greater than 0.01 mil</source>
            <translation>Il clic deve essere maggiore di 0.01 mil</translation>
        </message>
        <message>
            <source>Click must be less than 10 mil</source>
            <translation>Il clic deve essere minore di 10 mil</translation>
        </message>
        <message>
            <source>Range Card</source>
            <translation>Tabella di tiro</translation>
        </message>
        <message>
            <source>Air: %1</source>
            <translation>Aria: %1</translation>
        </message>
        <message>
            <source>Sighted in at %1 %2, the sight %3 %4 above the bore</source>
            <translation>Azzerato a %1 %2, mira a %3 %4 sopra l'asse della canna</translation>
        </message>
        <message>
            <source>Clicks of %1</source>
            <translation>Clic da %1</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind.</source>
            <translation>Alzo: + correggere in alto, − in basso. Laterale: + correggere a destra, − a sinistra; la deriva va nel senso del vento.</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind, plus the spin drift to the left.</source>
            <translation>Alzo: + correggere in alto, − in basso. Laterale: + correggere a destra, − a sinistra; la deriva va nel senso del vento, più la deriva giroscopica verso sinistra.</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind, plus the spin drift to the right.</source>
            <translation>Alzo: + correggere in alto, − in basso. Laterale: + correggere a destra, − a sinistra; la deriva va nel senso del vento, più la deriva giroscopica verso destra.</translation>
        </message>
        <message>
            <source>Notes: %1</source>
            <translation>Note: %1</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Dist.</translation>
        </message>
        <message>
            <source>Path</source>
            <translation>Traiett.</translation>
        </message>
        <message>
            <source>Elev.</source>
            <translation>Alzo</translation>
        </message>
        <message>
            <source>clicks</source>
            <translation>clic</translation>
        </message>
        <message>
            <source>Drift</source>
            <translation>Deriva</translation>
        </message>
        <message>
            <source>Wind.</source>
            <translation>Lat.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>Energy</source>
            <translation>Energia</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tempo</translation>
        </message>
        <message>
            <source>Hit %</source>
            <translation>A segno %</translation>
        </message>
        <message>
            <source>(The notes are shortened to leave room for the rows.)</source>
            <translation>(Le note sono accorciate per lasciare spazio alle righe.)</translation>
        </message>
        <message>
            <source>Range card</source>
            <translation>Tabella di tiro</translation>
        </message>
        <message>
            <source>the name does not end in .pdf, .svg, .png or .tsv</source>
            <translation>il nome non termina con .pdf, .svg, .png o .tsv</translation>
        </message>
        <message>
            <source>the image could not be encoded</source>
            <translation>non è stato possibile codificare l'immagine</translation>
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
        <name>Stability</name>
        <message>
            <source>unstable</source>
            <translation>instabile</translation>
        </message>
        <message>
            <source>marginal</source>
            <translation>al limite</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>stabile</translation>
        </message>
        <message>
            <source>1:%1 %2 left-hand twist</source>
            <translation>passo 1:%1 %2 sinistrorso</translation>
        </message>
        <message>
            <source>1:%1 %2 right-hand twist</source>
            <translation>passo 1:%1 %2 destrorso</translation>
        </message>
        <message>
            <source>Stability %1 (%2) in a %3; 1:%4 or faster gives 1.5</source>
            <translation>Stabilità %1 (%2) con un %3; 1:%4 o più veloce dà 1.5</translation>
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
