<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>AboutDialog</name>
        <message>
            <source>About Vellaro Simulator</source>
            <translation>À propos de Vellaro Simulator</translation>
        </message>
        <message>
            <source>Vellaro Simulator</source>
            <translation>Vellaro Simulator</translation>
        </message>
        <message>
            <source>Flies a bullet or a round ball and tabulates its trajectory.</source>
            <translation>Simule le vol d’une balle, ronde ou non, et dresse le tableau de sa trajectoire.</translation>
        </message>
        <message>
            <source>Version:</source>
            <translation>Version :</translation>
        </message>
        <message>
            <source>Licence:</source>
            <translation>Licence :</translation>
        </message>
        <message>
            <source>Qt version:</source>
            <translation>Version de Qt :</translation>
        </message>
        <message>
            <source>Load book:</source>
            <translation>Carnet de charges :</translation>
        </message>
        <message>
            <source>Settings:</source>
            <translation>Réglages :</translation>
        </message>
        <message>
            <source>Licence</source>
            <translation>Licence</translation>
        </message>
    </context>
    <context>
        <name>AirWindow</name>
        <message>
            <source>Air</source>
            <translation>Air</translation>
        </message>
        <message>
            <source>Standard air at the altitude</source>
            <translation>Air standard de l'altitude</translation>
        </message>
        <message>
            <source>Station pressure (a barometer here)</source>
            <translation>Pression station (baromètre sur place)</translation>
        </message>
        <message>
            <source>Sea-level pressure (a weather report)</source>
            <translation>Pression au niveau de la mer (bulletin météo)</translation>
        </message>
        <message>
            <source>Where the air's pressure comes from</source>
            <translation>D'où vient la pression de l'air</translation>
        </message>
        <message>
            <source>&amp;Air:</source>
            <translation>&amp;Air :</translation>
        </message>
        <message>
            <source>Density:</source>
            <translation>Masse volumique :</translation>
        </message>
        <message>
            <source>Density altitude:</source>
            <translation>Altitude-densité :</translation>
        </message>
        <message>
            <source>The temperature and altitude are the main window's. The air applies at the next FIRE!.</source>
            <translation>La température et l'altitude sont celles de la fenêtre principale. L'air s'applique au prochain FEU !.</translation>
        </message>
    </context>
    <context>
        <name>ChartView</name>
        <message>
            <source>Trajectory chart</source>
            <translation>Graphique de trajectoire</translation>
        </message>
        <message>
            <source>Each shot fired with FIRE! is plotted here.</source>
            <translation>Chaque tir lancé avec FEU ! est tracé ici.</translation>
        </message>
    </context>
    <context>
        <name>ChartWindow</name>
        <message>
            <source>Trajectory Chart</source>
            <translation>Graphique de trajectoire</translation>
        </message>
        <message>
            <source>Trajectory chart window</source>
            <translation>Fenêtre du graphique de trajectoire</translation>
        </message>
        <message>
            <source>&amp;Range:</source>
            <translation>&amp;Portée :</translation>
        </message>
        <message>
            <source>How far the chart shows; each panel fits what is shown</source>
            <translation>Jusqu'où va le graphique ; chaque panneau s'ajuste à ce qui est affiché</translation>
        </message>
        <message>
            <source>Whole flight</source>
            <translation>Vol entier</translation>
        </message>
        <message>
            <source>&amp;Clear</source>
            <translation>E&amp;ffacer</translation>
        </message>
        <message>
            <source>Remove every shot from the chart</source>
            <translation>Retirer tous les tirs du graphique</translation>
        </message>
        <message>
            <source>&amp;Save Image…</source>
            <translation>&amp;Enregistrer l'image…</translation>
        </message>
        <message>
            <source>Write the chart as a PNG, SVG or PDF file</source>
            <translation>Enregistrer le graphique en fichier PNG, SVG ou PDF</translation>
        </message>
        <message>
            <source>Chart saved as '%1'</source>
            <translation>Graphique enregistré sous « %1 »</translation>
        </message>
        <message>
            <source>PNG image (*.png)</source>
            <translation>Image PNG (*.png)</translation>
        </message>
        <message>
            <source>SVG drawing (*.svg)</source>
            <translation>Dessin SVG (*.svg)</translation>
        </message>
        <message>
            <source>PDF document (*.pdf)</source>
            <translation>Document PDF (*.pdf)</translation>
        </message>
        <message>
            <source>Save Image</source>
            <translation>Enregistrer l'image</translation>
        </message>
    </context>
    <context>
        <name>ErrorLine</name>
        <message>
            <source>&lt;b&gt;Error&lt;/b&gt; %1</source>
            <translation>&lt;b&gt;Erreur&lt;/b&gt; %1</translation>
        </message>
        <message>
            <source>Could not write '%1': %2</source>
            <translation>Impossible d'écrire « %1 » : %2</translation>
        </message>
    </context>
    <context>
        <name>FitDialog</name>
        <message>
            <source>Fit to a Measurement</source>
            <translation>Ajuster à une mesure</translation>
        </message>
        <message>
            <source>What you measured, at a whole distance:</source>
            <translation>Ce que vous avez mesuré, à une distance entière :</translation>
        </message>
        <message>
            <source>Speed (a chronograph's reading)</source>
            <translation>Vitesse (lecture d'un chronographe)</translation>
        </message>
        <message>
            <source>Group's height against the line of sight</source>
            <translation>Hauteur du groupement par rapport à la ligne de visée</translation>
        </message>
        <message>
            <source>Measurement</source>
            <translation>Mesure</translation>
        </message>
        <message>
            <source>&amp;Measurement:</source>
            <translation>&amp;Mesure :</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>&amp;Distance:</source>
            <translation>&amp;Distance :</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>&amp;Value:</source>
            <translation>&amp;Valeur :</translation>
        </message>
        <message>
            <source>&amp;Fit</source>
            <translation>A&amp;juster</translation>
        </message>
        <message>
            <source>&amp;Use</source>
            <translation>&amp;Utiliser</translation>
        </message>
        <message>
            <source>The units are now metric: distances in metres, speeds in m/s, heights in cm.</source>
            <translation>Les unités sont désormais métriques : distances en mètres, vitesses en m/s, hauteurs en cm.</translation>
        </message>
        <message>
            <source>The units are now imperial: distances in yards, speeds in ft/s, heights in inches.</source>
            <translation>Les unités sont désormais impériales : distances en yards, vitesses en ft/s, hauteurs en pouces.</translation>
        </message>
        <message>
            <source>Distance from the muzzle in whole metres, %1 to %2</source>
            <translation>Distance depuis la bouche en mètres entiers, de %1 à %2</translation>
        </message>
        <message>
            <source>Distance from the muzzle in whole yards, %1 to %2</source>
            <translation>Distance depuis la bouche en yards entiers, de %1 à %2</translation>
        </message>
        <message>
            <source>The speed your chronograph read there, in metres per second</source>
            <translation>La vitesse lue là par votre chronographe, en mètres par seconde</translation>
        </message>
        <message>
            <source>The speed your chronograph read there, in feet per second</source>
            <translation>La vitesse lue là par votre chronographe, en pieds par seconde</translation>
        </message>
        <message>
            <source>The height of the group's centre above the line of sight, in centimetres; negative below it. Past the sight-in distance.</source>
            <translation>La hauteur du centre du groupement au-dessus de la ligne de visée, en centimètres ; négative en dessous. Au-delà de la distance de réglage.</translation>
        </message>
        <message>
            <source>The height of the group's centre above the line of sight, in inches; negative below it. Past the sight-in distance.</source>
            <translation>La hauteur du centre du groupement au-dessus de la ligne de visée, en pouces ; négative en dessous. Au-delà de la distance de réglage.</translation>
        </message>
        <message>
            <source>Form factor %1 entered in the settings.</source>
            <translation>Facteur de forme %1 reporté dans les réglages.</translation>
        </message>
        <message>
            <source>Ballistic coefficient %1 entered in the settings.</source>
            <translation>Coefficient balistique %1 reporté dans les réglages.</translation>
        </message>
        <message>
            <source>Form factor %1: the model gives %2 at %3 %4, against %5 measured.</source>
            <translation>Facteur de forme %1 : le modèle donne %2 à %3 %4, contre %5 mesuré.</translation>
        </message>
        <message>
            <source>Ballistic coefficient %1: the model gives %2 at %3 %4, against %5 measured.</source>
            <translation>Coefficient balistique %1 : le modèle donne %2 à %3 %4, contre %5 mesuré.</translation>
        </message>
    </context>
    <context>
        <name>HitFields</name>
        <message>
            <source>Threshold is not a valid number</source>
            <translation>Le seuil n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Threshold must be greater than 50 %.</source>
            <translation>Le seuil doit être supérieur à 50 %.</translation>
        </message>
        <message>
            <source>Threshold must be less than 99 %.</source>
            <translation>Le seuil doit être inférieur à 99 %.</translation>
        </message>
        <message>
            <source>Group is not a valid number</source>
            <translation>Le groupement n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Group must be 0 in or more.</source>
            <translation>Le groupement doit être de 0 in ou plus.</translation>
        </message>
        <message>
            <source>Group must be less than 20 in.</source>
            <translation>Le groupement doit être inférieur à 20 in.</translation>
        </message>
        <message>
            <source>Group must be 0 cm or more.</source>
            <translation>Le groupement doit être de 0 cm ou plus.</translation>
        </message>
        <message>
            <source>Group must be less than 50.8 cm.</source>
            <translation>Le groupement doit être inférieur à 50.8 cm.</translation>
        </message>
        <message>
            <source>Velocity SD is not a valid number</source>
            <translation>L'écart type de vitesse n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Velocity SD must be 0 ft/s or more.</source>
            <translation>L'écart type de vitesse doit être de 0 ft/s ou plus.</translation>
        </message>
        <message>
            <source>Velocity SD must be less than 100 ft/s.</source>
            <translation>L'écart type de vitesse doit être inférieur à 100 ft/s.</translation>
        </message>
        <message>
            <source>Velocity SD must be 0 m/s or more.</source>
            <translation>L'écart type de vitesse doit être de 0 m/s ou plus.</translation>
        </message>
        <message>
            <source>Velocity SD must be less than 30.4 m/s.</source>
            <translation>L'écart type de vitesse doit être inférieur à 30.4 m/s.</translation>
        </message>
        <message>
            <source>Wind SD is not a valid number</source>
            <translation>L'écart type du vent n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Wind SD must be 0 mph or more.</source>
            <translation>L'écart type du vent doit être de 0 mph ou plus.</translation>
        </message>
        <message>
            <source>Wind SD must be less than 20 mph.</source>
            <translation>L'écart type du vent doit être inférieur à 20 mph.</translation>
        </message>
        <message>
            <source>Wind SD must be 0 m/s or more.</source>
            <translation>L'écart type du vent doit être de 0 m/s ou plus.</translation>
        </message>
        <message>
            <source>Wind SD must be less than 8.9 m/s.</source>
            <translation>L'écart type du vent doit être inférieur à 8.9 m/s.</translation>
        </message>
        <message>
            <source>Range SD is not a valid number</source>
            <translation>L'écart type de distance n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Range SD must be 0 yd or more.</source>
            <translation>L'écart type de distance doit être de 0 yd ou plus.</translation>
        </message>
        <message>
            <source>Range SD must be less than 100 yd.</source>
            <translation>L'écart type de distance doit être inférieur à 100 yd.</translation>
        </message>
        <message>
            <source>Range SD must be 0 m or more.</source>
            <translation>L'écart type de distance doit être de 0 m ou plus.</translation>
        </message>
        <message>
            <source>Range SD must be less than 91.4 m.</source>
            <translation>L'écart type de distance doit être inférieur à 91.4 m.</translation>
        </message>
    </context>
    <context>
        <name>HitPlot</name>
        <message>
            <source>Hit probability against distance</source>
            <translation>Probabilité d'atteinte selon la distance</translation>
        </message>
        <message>
            <source>Distance (%1)</source>
            <translation>Distance (%1)</translation>
        </message>
        <message>
            <source>%1 % wanted</source>
            <translation>%1 % voulus</translation>
        </message>
        <message>
            <source>%1 kept to %2</source>
            <translation>%1 jusqu'à %2</translation>
        </message>
    </context>
    <context>
        <name>HitProbability</name>
        <message numerus="yes">
            <source>Even at %2 fewer than %n shots in %1 land in the %3 zone, holding dead on; practise or get closer.</source>
            <translation>
                <numerusform>Même à %2, moins de %n tirs sur %1 atteignent la zone de %3, en visant le centre ; entraînez-vous ou rapprochez-vous.</numerusform>
                <numerusform>Même à %2, moins de %n tirs sur %1 atteignent la zone de %3, en visant le centre ; entraînez-vous ou rapprochez-vous.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Even at %2 fewer than %n shots in %1 land in the %3 zone, holding for the range; practise or get closer.</source>
            <translation>
                <numerusform>Même à %2, moins de %n tirs sur %1 atteignent la zone de %3, en corrigeant selon la distance ; entraînez-vous ou rapprochez-vous.</numerusform>
                <numerusform>Même à %2, moins de %n tirs sur %1 atteignent la zone de %3, en corrigeant selon la distance ; entraînez-vous ou rapprochez-vous.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding dead on.</source>
            <translation>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 à chaque distance calculée, jusqu'à %3, en visant le centre.</numerusform>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 à chaque distance calculée, jusqu'à %3, en visant le centre.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone at every distance reckoned, out to %3, holding for the range.</source>
            <translation>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 à chaque distance calculée, jusqu'à %3, en corrigeant selon la distance.</numerusform>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 à chaque distance calculée, jusqu'à %3, en corrigeant selon la distance.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 the ball keeps less than %4.</source>
            <translation>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en visant le centre ; au-delà de %3, la balle conserve moins de %4.</numerusform>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en visant le centre ; au-delà de %3, la balle conserve moins de %4.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 the ball keeps less than %4.</source>
            <translation>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en corrigeant selon la distance ; au-delà de %3, la balle conserve moins de %4.</numerusform>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en corrigeant selon la distance ; au-delà de %3, la balle conserve moins de %4.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding dead on; past %3 practise or get closer.</source>
            <translation>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en visant le centre ; au-delà de %3, entraînez-vous ou rapprochez-vous.</numerusform>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en visant le centre ; au-delà de %3, entraînez-vous ou rapprochez-vous.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n shots in %1 land in the %2 zone out to %3, holding for the range; past %3 practise or get closer.</source>
            <translation>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en corrigeant selon la distance ; au-delà de %3, entraînez-vous ou rapprochez-vous.</numerusform>
                <numerusform>%n tirs sur %1 atteignent la zone de %2 jusqu'à %3, en corrigeant selon la distance ; au-delà de %3, entraînez-vous ou rapprochez-vous.</numerusform>
            </translation>
        </message>
        <message>
            <source>The ball does not reach the first distance asked for.</source>
            <translation>La balle n'atteint pas la première distance demandée.</translation>
        </message>
        <message>
            <source>At %1 the ball keeps less than %2 already, so no distance is ethical.</source>
            <translation>À %1, la balle conserve déjà moins de %2 : aucune distance n'est éthique.</translation>
        </message>
    </context>
    <context>
        <name>HitProbabilityWindow</name>
        <message>
            <source>Hit Probability</source>
            <translation>Probabilité d'atteinte</translation>
        </message>
        <message>
            <source>&amp;Group:</source>
            <translation>&amp;Groupement :</translation>
        </message>
        <message>
            <source>Ve&amp;locity SD:</source>
            <translation>É&amp;cart-type V0 :</translation>
        </message>
        <message>
            <source>W&amp;ind SD:</source>
            <translation>Écart-type &amp;vent :</translation>
        </message>
        <message>
            <source>Dead on</source>
            <translation>Au centre</translation>
        </message>
        <message>
            <source>For the range</source>
            <translation>Selon la distance</translation>
        </message>
        <message>
            <source>Hold on the zone's centre at every distance, or for the distance you judge</source>
            <translation>Viser le centre de la zone à toute distance, ou corriger selon la distance estimée</translation>
        </message>
        <message>
            <source>&amp;Hold:</source>
            <translation>&amp;Pointage :</translation>
        </message>
        <message>
            <source>&amp;Range SD:</source>
            <translation>Écart-type dis&amp;tance :</translation>
        </message>
        <message>
            <source>&amp;Vital Zone:</source>
            <translation>&amp;Zone vitale :</translation>
        </message>
        <message>
            <source>&amp;Threshold:</source>
            <translation>&amp;Seuil :</translation>
        </message>
        <message>
            <source>Minimum &amp;Energy:</source>
            <translation>Énergie &amp;minimale :</translation>
        </message>
        <message>
            <source>to</source>
            <translation>à</translation>
        </message>
        <message>
            <source>every</source>
            <translation>tous les</translation>
        </message>
        <message>
            <source>&amp;Distances:</source>
            <translation>&amp;Distances :</translation>
        </message>
        <message>
            <source>Diameter of the vital zone, in %1</source>
            <translation>Diamètre de la zone vitale, en %1</translation>
        </message>
        <message>
            <source>Extreme spread of a five-shot group at 100 m from the position you will shoot from, in centimetres</source>
            <translation>Dispersion extrême d'un groupement de cinq tirs à 100 m depuis la position de tir prévue, en centimètres</translation>
        </message>
        <message>
            <source>Extreme spread of a five-shot group at 100 yd from the position you will shoot from, in inches</source>
            <translation>Dispersion extrême d'un groupement de cinq tirs à 100 yd depuis la position de tir prévue, en pouces</translation>
        </message>
        <message>
            <source>Standard deviation of the load's muzzle velocity, in %1</source>
            <translation>Écart-type de la vitesse initiale de la charge, en %1</translation>
        </message>
        <message>
            <source>How far off your call of the wind may be (one standard deviation), in %1</source>
            <translation>De combien votre estimation du vent peut se tromper (un écart-type), en %1</translation>
        </message>
        <message>
            <source>How far off your estimate of the distance may be (one standard deviation), in %1; held for the range only</source>
            <translation>De combien votre estimation de la distance peut se tromper (un écart-type), en %1 ; seulement en corrigeant selon la distance</translation>
        </message>
        <message>
            <source>The share of shots that must land in the zone, in percent</source>
            <translation>La part des tirs qui doit atteindre la zone, en pour cent</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in %1; 0 for none</source>
            <translation>Énergie minimale que la balle doit conserver, en %1 ; 0 pour aucune</translation>
        </message>
        <message>
            <source>The last distance is before the first.</source>
            <translation>La dernière distance est avant la première.</translation>
        </message>
        <message>
            <source>At most %1 rows; these distances give %2.</source>
            <translation>Au plus %1 lignes ; ces distances en donnent %2.</translation>
        </message>
    </context>
    <context>
        <name>LanguageChoice</name>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Language…</source>
            <translation>Langue…</translation>
        </message>
        <message>
            <source>Choose the language of the window</source>
            <translation>Choisir la langue de la fenêtre</translation>
        </message>
        <message>
            <source>The window changes to the language chosen at the next start.</source>
            <translation>La fenêtre passe à la langue choisie au prochain démarrage.</translation>
        </message>
    </context>
    <context>
        <name>LanguageDialog</name>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>The system's language</source>
            <translation>Langue du système</translation>
        </message>
        <message>
            <source>&amp;Language:</source>
            <translation>&amp;Langue :</translation>
        </message>
        <message>
            <source>The window changes to the language chosen at the next start.</source>
            <translation>La fenêtre passe à la langue choisie au prochain démarrage.</translation>
        </message>
    </context>
    <context>
        <name>LoadListModel</name>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Caliber (%1)</source>
            <translation>Calibre (%1)</translation>
        </message>
        <message>
            <source>Weight (%1)</source>
            <translation>Poids (%1)</translation>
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
            <translation>Notes</translation>
        </message>
    </context>
    <context>
        <name>LoadPrompts</name>
        <message>
            <source>The load book '%1' cannot be used: %2</source>
            <translation>Le carnet de charges « %1 » est inutilisable : %2</translation>
        </message>
    </context>
    <context>
        <name>LoadWorkflows</name>
        <message>
            <source>Loads (*.json);;All files (*)</source>
            <translation>Charges (*.json);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Load: %1</source>
            <translation>Charge : %1</translation>
        </message>
        <message>
            <source>Save Load</source>
            <translation>Enregistrer la charge</translation>
        </message>
        <message>
            <source>The book already holds a load named “%1”. Replace it?</source>
            <translation>Le carnet contient déjà une charge nommée « %1 ». La remplacer ?</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Saved the load “%1”</source>
            <translation>Charge « %1 » enregistrée</translation>
        </message>
        <message>
            <source>The load book holds no loads to export</source>
            <translation>Le carnet de charges ne contient aucune charge à exporter</translation>
        </message>
        <message>
            <source>Export Loads</source>
            <translation>Exporter les charges</translation>
        </message>
        <message>
            <source>Exported 1 load to %1</source>
            <translation>1 charge exportée vers %1</translation>
        </message>
        <message numerus="yes">
            <source>Exported %n loads to %1</source>
            <translation>
                <numerusform>%n charges exportées vers %1</numerusform>
                <numerusform>%n charges exportées vers %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Import Loads</source>
            <translation>Importer des charges</translation>
        </message>
        <message>
            <source>Could not read '%1': %2</source>
            <translation>Impossible de lire « %1 » : %2</translation>
        </message>
        <message>
            <source>'%1' holds no loads to import: %2</source>
            <translation>« %1 » ne contient aucune charge à importer : %2</translation>
        </message>
        <message>
            <source>The book already holds loads of these names:
%1

Replace them with the imported ones, skip the imported ones, or keep both (the imported ones renamed)?</source>
            <translation>Le carnet contient déjà des charges portant ces noms :
%1

Les remplacer par celles importées, ignorer celles importées, ou garder les deux (celles importées renommées) ?</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Keep Both</source>
            <translation>Garder les deux</translation>
        </message>
        <message>
            <source>Imported from %1: %2 added, %3 replaced, %4 skipped</source>
            <translation>Import depuis %1 — ajoutées : %2, remplacées : %3, ignorées : %4</translation>
        </message>
    </context>
    <context>
        <name>ManualWindow</name>
        <message>
            <source>Vellaro Simulator Help</source>
            <translation>Aide de Vellaro Simulator</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>&amp;Find:</source>
            <translation>&amp;Rechercher :</translation>
        </message>
        <message>
            <source>&amp;Previous</source>
            <translation>&amp;Précédent</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>“%1” is not in the manual</source>
            <translation>« %1 » n’est pas dans le manuel</translation>
        </message>
    </context>
    <context>
        <name>OpenLoadDialog</name>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Open Load</source>
            <translation>Ouvrir une charge</translation>
        </message>
        <message>
            <source>Filter by name or notes</source>
            <translation>Filtrer par nom ou notes</translation>
        </message>
        <message>
            <source>The load book holds no loads yet: Loads &gt; Save Load… adds one.</source>
            <translation>Le carnet de charges ne contient encore aucune charge : Charges &gt; Enregistrer la charge… en ajoute une.</translation>
        </message>
        <message>
            <source>Delete Load</source>
            <translation>Supprimer la charge</translation>
        </message>
        <message>
            <source>Delete the load “%1” from the book? This cannot be undone.</source>
            <translation>Supprimer la charge « %1 » du carnet ? Cette action est irréversible.</translation>
        </message>
    </context>
    <context>
        <name>PointBlankWindow</name>
        <message>
            <source>Point-Blank Range</source>
            <translation>Portée de tir direct</translation>
        </message>
        <message>
            <source>Vital Zone:</source>
            <translation>Zone vitale :</translation>
        </message>
        <message>
            <source>Minimum Energy:</source>
            <translation>Énergie minimale :</translation>
        </message>
        <message>
            <source>&amp;Use This Sight-In</source>
            <translation>&amp;Utiliser ce réglage</translation>
        </message>
        <message>
            <source>Enter the best sight-in as the sighting distance</source>
            <translation>Reporter le meilleur réglage dans la distance de réglage</translation>
        </message>
        <message>
            <source>Show on &amp;Chart</source>
            <translation>Afficher sur le &amp;graphique</translation>
        </message>
        <message>
            <source>Open the trajectory chart to a little beyond the far limit</source>
            <translation>Ouvrir le graphique de trajectoire jusqu'un peu au-delà de la limite lointaine</translation>
        </message>
        <message>
            <source>Height of the vital zone, in centimetres</source>
            <translation>Hauteur de la zone vitale, en centimètres</translation>
        </message>
        <message>
            <source>Height of the vital zone, in inches</source>
            <translation>Hauteur de la zone vitale, en pouces</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in joules; 0 for none</source>
            <translation>Énergie minimale que la balle doit conserver, en joules ; 0 pour aucune</translation>
        </message>
        <message>
            <source>Least energy the ball must keep, in foot-pounds; 0 for none</source>
            <translation>Énergie minimale que la balle doit conserver, en pieds-livres ; 0 pour aucune</translation>
        </message>
    </context>
    <context>
        <name>PointMassWindow</name>
        <message>
            <source>%1, a head wind</source>
            <translation>%1, vent de face</translation>
        </message>
        <message>
            <source>%1, from the right</source>
            <translation>%1, de droite</translation>
        </message>
        <message>
            <source>%1, from behind</source>
            <translation>%1, de dos</translation>
        </message>
        <message>
            <source>%1, from the left</source>
            <translation>%1, de gauche</translation>
        </message>
        <message>
            <source>Point-Mass Settings</source>
            <translation>Réglages du modèle à masse ponctuelle</translation>
        </message>
        <message>
            <source>Standard sphere (round ball)</source>
            <translation>Sphère standard (balle ronde)</translation>
        </message>
        <message>
            <source>G1 (flat-base bullet)</source>
            <translation>G1 (balle à culot plat)</translation>
        </message>
        <message>
            <source>G7 (boat-tail bullet)</source>
            <translation>G7 (balle à culot conique)</translation>
        </message>
        <message>
            <source>The drag table the point-mass model flies with</source>
            <translation>La table de traînée utilisée par le modèle à masse ponctuelle</translation>
        </message>
        <message>
            <source>Drag Table</source>
            <translation>Table de traînée</translation>
        </message>
        <message>
            <source>Drag &amp;Table:</source>
            <translation>&amp;Table de traînée :</translation>
        </message>
        <message>
            <source>0 = 12 o'clock, a head wind; 90 = 3 o'clock, from the right; 180 = 6 o'clock, from behind; 270 = 9 o'clock, from the left</source>
            <translation>0 = 12 heures, vent de face ; 90 = 3 heures, de droite ; 180 = 6 heures, de dos ; 270 = 9 heures, de gauche</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Which way the rifling turns, seen from behind; the spin drifts the bullet that way</source>
            <translation>Sens de rotation des rayures, vu de l'arrière ; la rotation fait dériver la balle de ce côté</translation>
        </message>
        <message>
            <source>Twist Hand</source>
            <translation>Sens du pas</translation>
        </message>
        <message>
            <source>Twist &amp;Hand:</source>
            <translation>Sens du &amp;pas :</translation>
        </message>
        <message>
            <source>Fit to a &amp;Measurement…</source>
            <translation>Ajuster à une &amp;mesure…</translation>
        </message>
        <message>
            <source>Find the form factor or coefficient from a speed or a group's height you measured</source>
            <translation>Trouver le facteur de forme ou le coefficient à partir d'une vitesse ou d'une hauteur de groupement mesurée</translation>
        </message>
        <message>
            <source>These settings apply at the next FIRE!.</source>
            <translation>Ces réglages s'appliquent au prochain FEU !.</translation>
        </message>
        <message>
            <source>The classic model uses none of these settings; choose Data &gt; Point-Mass Model to fly with them.</source>
            <translation>Le modèle classique n'utilise aucun de ces réglages ; choisissez Données &gt; Modèle à masse ponctuelle pour tirer avec eux.</translation>
        </message>
        <message>
            <source>A round ball needs no spin to fly point first; a bullet's length and twist go with G1 or G7.</source>
            <translation>Une balle ronde n'a pas besoin de rotation pour voler pointe en avant ; la longueur d'une balle et le pas vont avec G1 ou G7.</translation>
        </message>
        <message>
            <source>Give the bullet's length and the twist for its stability and spin drift.</source>
            <translation>Indiquer la longueur de la balle et le pas pour sa stabilité et sa dérive gyroscopique.</translation>
        </message>
    </context>
    <context>
        <name>RangeCard</name>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5, range SD %6; held for the judged range</source>
            <translation>Touches % : tirs dans une zone de %1 ; groupement de %2 à 100 %3, écart type de vitesse %4, de vent %5, de distance %6 ; visée corrigée selon la distance estimée</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5; held dead on</source>
            <translation>Touches % : tirs dans une zone de %1 ; groupement de %2 à 100 %3, écart type de vitesse %4, de vent %5 ; visée au centre</translation>
        </message>
        <message>
            <source>Hit %</source>
            <translation>Touches %</translation>
        </message>
    </context>
    <context>
        <name>RangeCardDialog</name>
        <message>
            <source>Range Card</source>
            <translation>Fiche de tir</translation>
        </message>
        <message>
            <source>%1 to %2 every %3</source>
            <translation>de %1 à %2 tous les %3</translation>
        </message>
        <message>
            <source>&amp;Distances:</source>
            <translation>&amp;Distances :</translation>
        </message>
        <message>
            <source>No clicks</source>
            <translation>Pas de clics</translation>
        </message>
        <message>
            <source>&amp;Click:</source>
            <translation>&amp;Clic :</translation>
        </message>
        <message>
            <source>&amp;Vital zone:</source>
            <translation>Zone &amp;vitale :</translation>
        </message>
        <message>
            <source>Minimum &amp;energy:</source>
            <translation>Énergie &amp;minimale :</translation>
        </message>
        <message>
            <source>&amp;Print…</source>
            <translation>&amp;Imprimer…</translation>
        </message>
        <message>
            <source>&amp;Save…</source>
            <translation>&amp;Enregistrer…</translation>
        </message>
        <message>
            <source>Save Range Card</source>
            <translation>Enregistrer la fiche de tir</translation>
        </message>
        <message>
            <source>PDF (*.pdf);;SVG image (*.svg);;PNG image (*.png);;Rows, tab-separated (*.tsv)</source>
            <translation>PDF (*.pdf);;Image SVG (*.svg);;Image PNG (*.png);;Lignes, séparées par des tabulations (*.tsv)</translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>%1 enregistré</translation>
        </message>
    </context>
    <context>
        <name>ResultsPane</name>
        <message>
            <source>Data file written to %1</source>
            <translation>Fichier de données écrit dans %1</translation>
        </message>
        <message>
            <source>Force file created as '%1'</source>
            <translation>Fichier de traînée créé sous « %1 »</translation>
        </message>
    </context>
    <context>
        <name>SaveLoadDialog</name>
        <message>
            <source>Save Load</source>
            <translation>Enregistrer la charge</translation>
        </message>
        <message>
            <source>The load's name, up to %1 characters</source>
            <translation>Le nom de la charge, jusqu'à %1 caractères</translation>
        </message>
        <message>
            <source>Ball, patch, powder and charge, the rifle, the day</source>
            <translation>Balle, calepin, poudre et dose, l'arme, le jour</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Notes:</source>
            <translation>Notes :</translation>
        </message>
    </context>
    <context>
        <name>ShotEntry</name>
        <message>
            <source>Sea Level</source>
            <translation>Niveau de la mer</translation>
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
            <translation>Afficher les données de traînée</translation>
        </message>
        <message>
            <source>Show Trajectory Chart</source>
            <translation>Afficher le graphique de trajectoire</translation>
        </message>
        <message>
            <source>Plot the path, drift and speed of the shots fired</source>
            <translation>Tracer la trajectoire, la dérive et la vitesse des tirs effectués</translation>
        </message>
        <message>
            <source>Point-Blank Range…</source>
            <translation>Portée de tir direct…</translation>
        </message>
        <message>
            <source>Where to sight in for a vital zone, and how far to shoot</source>
            <translation>Où régler pour une zone vitale, et jusqu'où tirer</translation>
        </message>
        <message>
            <source>Hit Probability…</source>
            <translation>Probabilité d'atteinte…</translation>
        </message>
        <message>
            <source>How far you can shoot and still put most of your shots in the vital zone</source>
            <translation>Jusqu'où tirer en plaçant encore la plupart des tirs dans la zone vitale</translation>
        </message>
        <message>
            <source>Range Card…</source>
            <translation>Fiche de tir…</translation>
        </message>
        <message>
            <source>A card to print: where the ball hits and what to dial, distance by distance</source>
            <translation>Une fiche à imprimer : où la balle touche et quelle correction afficher, distance par distance</translation>
        </message>
        <message>
            <source>Classic Model</source>
            <translation>Modèle classique</translation>
        </message>
        <message>
            <source>Fly shots with the original model: drop as free fall, power-law drag</source>
            <translation>Calculer les tirs avec le modèle d'origine : chute libre, traînée en loi de puissance</translation>
        </message>
        <message>
            <source>Point-Mass Model (Standard Sphere)</source>
            <translation>Modèle à masse ponctuelle (sphère standard)</translation>
        </message>
        <message>
            <source>Fly round balls with gravity and sphere drag, to compare with handbook tables</source>
            <translation>Calculer des balles rondes avec la gravité et la traînée de la sphère, pour comparer aux tables des manuels</translation>
        </message>
        <message>
            <source>Metric Units</source>
            <translation>Unités métriques</translation>
        </message>
        <message>
            <source>Type and read millimetres, grams, metres, m/s, centimetres and degrees Celsius</source>
            <translation>Saisir et lire des millimètres, grammes, mètres, m/s, centimètres et degrés Celsius</translation>
        </message>
        <message>
            <source>Air…</source>
            <translation>Air…</translation>
        </message>
        <message>
            <source>Station or sea-level pressure and humidity, with the density altitude they give</source>
            <translation>Pression station ou au niveau de la mer et humidité, avec l'altitude-densité qu'elles donnent</translation>
        </message>
        <message>
            <source>Point-Mass Settings…</source>
            <translation>Réglages du modèle à masse ponctuelle…</translation>
        </message>
        <message>
            <source>Drag table, ballistic coefficient, shooting angle and wind direction</source>
            <translation>Table de traînée, coefficient balistique, angle de tir et direction du vent</translation>
        </message>
        <message>
            <source>Conditions</source>
            <translation>Conditions</translation>
        </message>
        <message>
            <source>Click to start simulation</source>
            <translation>Cliquer pour lancer la simulation</translation>
        </message>
        <message>
            <source>FIRE!</source>
            <translation>FEU !</translation>
        </message>
        <message>
            <source>Create a file for a spreadsheet</source>
            <translation>Créer un fichier pour un tableur</translation>
        </message>
        <message>
            <source>Create Data File</source>
            <translation>Créer un fichier de données</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Résultats</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Données</translation>
        </message>
        <message>
            <source>Loads</source>
            <translation>Charges</translation>
        </message>
        <message>
            <source>Save Load…</source>
            <translation>Enregistrer la charge…</translation>
        </message>
        <message>
            <source>Keep the stored values and the model under a name</source>
            <translation>Conserver les valeurs enregistrées et le modèle sous un nom</translation>
        </message>
        <message>
            <source>Open Load…</source>
            <translation>Ouvrir une charge…</translation>
        </message>
        <message>
            <source>Enter a saved load's values in the fields</source>
            <translation>Reporter les valeurs d'une charge enregistrée dans les champs</translation>
        </message>
        <message>
            <source>Export…</source>
            <translation>Exporter…</translation>
        </message>
        <message>
            <source>Write every saved load to a file to share</source>
            <translation>Écrire toutes les charges enregistrées dans un fichier à partager</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importer…</translation>
        </message>
        <message>
            <source>Add the loads of a shared file to the book</source>
            <translation>Ajouter au carnet les charges d'un fichier partagé</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Vellaro Simulator Help</source>
            <translation>Aide de Vellaro Simulator</translation>
        </message>
        <message>
            <source>Read the manual: the fields, the table, the windows and the files</source>
            <translation>Lire le manuel : les champs, le tableau, les fenêtres et les fichiers</translation>
        </message>
        <message>
            <source>About Vellaro Simulator</source>
            <translation>À propos de Vellaro Simulator</translation>
        </message>
        <message>
            <source>The version, the licence, and where the loads and settings are kept</source>
            <translation>Afficher la version, la licence et l’emplacement des charges et des réglages</translation>
        </message>
    </context>
</TS>
