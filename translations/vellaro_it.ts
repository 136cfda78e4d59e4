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
        <name>LoadWorkflows</name>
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
        <message>
            <source>Exported %1 loads to %2</source>
            <translation>%1 cariche esportate in %2</translation>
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
            <translation>Importate da %1: %2 aggiunte, %3 sostituite, %4 saltate</translation>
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
