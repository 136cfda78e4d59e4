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
        <name>AirSettings</name>
        <message>
            <source>sea-level pressure %1</source>
            <translation>pression au niveau de la mer %1</translation>
        </message>
        <message>
            <source>station pressure %1</source>
            <translation>pression station %1</translation>
        </message>
        <message>
            <source>sea-level pressure %1 at %2, humidity %3 %, density %4, density altitude %5</source>
            <translation>pression au niveau de la mer %1 à %2, humidité %3 %, masse volumique %4, altitude-densité %5</translation>
        </message>
        <message>
            <source>station pressure %1, humidity %2 %, density %3, density altitude %4</source>
            <translation>pression station %1, humidité %2 %, masse volumique %3, altitude-densité %4</translation>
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
        <name>Chart</name>
        <message>
            <source>Trajectory chart</source>
            <translation>Graphique de trajectoire</translation>
        </message>
        <message>
            <source>the name does not end in .png, .svg or .pdf</source>
            <translation>le nom ne se termine pas par .png, .svg ou .pdf</translation>
        </message>
        <message>
            <source>the image could not be encoded</source>
            <translation>l'image n'a pas pu être encodée</translation>
        </message>
        <message>
            <source>Path against the line of sight (%1)</source>
            <translation>Trajectoire par rapport à la ligne de visée (%1)</translation>
        </message>
        <message>
            <source>Wind drift (%1)</source>
            <translation>Dérive due au vent (%1)</translation>
        </message>
        <message>
            <source>Speed (%1)</source>
            <translation>Vitesse (%1)</translation>
        </message>
        <message>
            <source>Range (%1)</source>
            <translation>Distance (%1)</translation>
        </message>
        <message>
            <source>line of sight</source>
            <translation>ligne de visée</translation>
        </message>
        <message>
            <source>near zero %1</source>
            <translation>premier zéro %1</translation>
        </message>
        <message>
            <source>far zero %1</source>
            <translation>second zéro %1</translation>
        </message>
        <message>
            <source>standard air</source>
            <translation>air standard</translation>
        </message>
        <message>
            <source>point-mass model</source>
            <translation>modèle à masse ponctuelle</translation>
        </message>
        <message>
            <source>classic model</source>
            <translation>modèle classique</translation>
        </message>
        <message>
            <source>no twist</source>
            <translation>sans pas</translation>
        </message>
        <message>
            <source>sighted in at %1 for the shaded ±%2</source>
            <translation>réglé à %1 pour la zone ombrée ±%2</translation>
        </message>
        <message>
            <source>%1 (stalled)</source>
            <translation>%1 (arrêtée)</translation>
        </message>
        <message>
            <source>%1 (diverged)</source>
            <translation>%1 (divergente)</translation>
        </message>
        <message>
            <source>No shots fired yet.</source>
            <translation>Aucun tir effectué pour l'instant.</translation>
        </message>
        <message>
            <source>near zero at %1</source>
            <translation>premier zéro à %1</translation>
        </message>
        <message>
            <source>far zero at %1</source>
            <translation>second zéro à %1</translation>
        </message>
        <message>
            <source>does not cross the line of sight</source>
            <translation>ne croise pas la ligne de visée</translation>
        </message>
        <message>
            <source>highest %1 above the line of sight at %2</source>
            <translation>point le plus haut %1 au-dessus de la ligne de visée à %2</translation>
        </message>
        <message>
            <source>never above the line of sight</source>
            <translation>jamais au-dessus de la ligne de visée</translation>
        </message>
        <message>
            <source>drawn to %1</source>
            <translation>tracé jusqu'à %1</translation>
        </message>
        <message>
            <source>%1: %2.</source>
            <translation>%1 : %2.</translation>
        </message>
        <message>
            <source>Shaded: within ±%1 of the line of sight from %2 to %3.</source>
            <translation>Zone ombrée : à ±%1 de la ligne de visée de %2 à %3.</translation>
        </message>
        <message>
            <source>Shaded: within ±%1 of the line of sight from %2 to %3 when sighted in at %4 (the dashed path).</source>
            <translation>Zone ombrée : à ±%1 de la ligne de visée de %2 à %3 une fois réglé à %4 (la trajectoire en tirets).</translation>
        </message>
        <message>
            <source>%1: path %2, drift %3, %4</source>
            <translation>%1 : trajectoire %2, dérive %3, %4</translation>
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
        <name>DragFit</name>
        <message>
            <source>The classic model has no drag to fit; choose the point-mass model.</source>
            <translation>Le modèle classique n'a pas de traînée à ajuster ; choisissez le modèle à masse ponctuelle.</translation>
        </message>
        <message>
            <source>A group's height fits the drag only past the sight-in distance (%1 %2).</source>
            <translation>Une hauteur de groupement n'ajuste la traînée qu'au-delà de la distance de réglage (%1 %2).</translation>
        </message>
        <message>
            <source>Speed is not a valid number</source>
            <translation>La vitesse n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Speed must be greater than %1 ft/s</source>
            <translation>La vitesse doit être supérieure à %1 ft/s</translation>
        </message>
        <message>
            <source>Speed must be less than %1 ft/s</source>
            <translation>La vitesse doit être inférieure à %1 ft/s</translation>
        </message>
        <message>
            <source>Speed must be greater than %1 m/s</source>
            <translation>La vitesse doit être supérieure à %1 m/s</translation>
        </message>
        <message>
            <source>Speed must be less than %1 m/s</source>
            <translation>La vitesse doit être inférieure à %1 m/s</translation>
        </message>
        <message>
            <source>Path is not a valid number</source>
            <translation>La hauteur de la trajectoire n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Path must be greater than %1 in.</source>
            <translation>La hauteur de la trajectoire doit être supérieure à %1 in.</translation>
        </message>
        <message>
            <source>Path must be less than %1 in.</source>
            <translation>La hauteur de la trajectoire doit être inférieure à %1 in.</translation>
        </message>
        <message>
            <source>Path must be greater than %1 cm.</source>
            <translation>La hauteur de la trajectoire doit être supérieure à %1 cm.</translation>
        </message>
        <message>
            <source>Path must be less than %1 cm.</source>
            <translation>La hauteur de la trajectoire doit être inférieure à %1 cm.</translation>
        </message>
        <message>
            <source>Distance is not a whole number of yards</source>
            <translation>La distance n'est pas un nombre entier de yards</translation>
        </message>
        <message>
            <source>Distance must be greater than 1 yd.</source>
            <translation>La distance doit être supérieure à 1 yd.</translation>
        </message>
        <message>
            <source>Distance must be less than 395 yd.</source>
            <translation>La distance doit être inférieure à 395 yd.</translation>
        </message>
        <message>
            <source>Distance is not a whole number of metres</source>
            <translation>La distance n'est pas un nombre entier de mètres</translation>
        </message>
        <message>
            <source>Distance must be greater than 1 m.</source>
            <translation>La distance doit être supérieure à 1 m.</translation>
        </message>
        <message>
            <source>Distance must be less than 395 m.</source>
            <translation>La distance doit être inférieure à 395 m.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 carries the ball to %3.</source>
            <translation>Aucun facteur de forme de %1 à %2 ne porte la balle jusqu'à %3.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 gives %3 %4 at %5; they give at most %6 %4.</source>
            <translation>Aucun facteur de forme de %1 à %2 ne donne %3 %4 à %5 ; ils donnent au plus %6 %4.</translation>
        </message>
        <message>
            <source>No form factor from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.</source>
            <translation>Aucun facteur de forme de %1 à %2 ne donne %3 %4 à %5 ; ils donnent de %6 à %7 %4.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 carries the ball to %3.</source>
            <translation>Aucun coefficient balistique de %1 à %2 ne porte la balle jusqu'à %3.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give at most %6 %4.</source>
            <translation>Aucun coefficient balistique de %1 à %2 ne donne %3 %4 à %5 ; ils donnent au plus %6 %4.</translation>
        </message>
        <message>
            <source>No ballistic coefficient from %1 to %2 gives %3 %4 at %5; they give %6 to %7 %4.</source>
            <translation>Aucun coefficient balistique de %1 à %2 ne donne %3 %4 à %5 ; ils donnent de %6 à %7 %4.</translation>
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
        <message>
            <source>Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding dead on; practise or get closer.</source>
            <translation>Même à %2, moins de 1 tir sur %1 atteint la zone de %3, en visant le centre ; entraînez-vous ou rapprochez-vous.</translation>
        </message>
        <message>
            <source>Even at %2 fewer than 1 shot in %1 lands in the %3 zone, holding for the range; practise or get closer.</source>
            <translation>Même à %2, moins de 1 tir sur %1 atteint la zone de %3, en corrigeant selon la distance ; entraînez-vous ou rapprochez-vous.</translation>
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
        <message>
            <source>1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding dead on.</source>
            <translation>1 tir sur %1 atteint la zone de %2 à chaque distance calculée, jusqu'à %3, en visant le centre.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone at every distance reckoned, out to %3, holding for the range.</source>
            <translation>1 tir sur %1 atteint la zone de %2 à chaque distance calculée, jusqu'à %3, en corrigeant selon la distance.</translation>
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
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 the ball keeps less than %4.</source>
            <translation>1 tir sur %1 atteint la zone de %2 jusqu'à %3, en visant le centre ; au-delà de %3, la balle conserve moins de %4.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 the ball keeps less than %4.</source>
            <translation>1 tir sur %1 atteint la zone de %2 jusqu'à %3, en corrigeant selon la distance ; au-delà de %3, la balle conserve moins de %4.</translation>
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
            <source>1 shot in %1 lands in the %2 zone out to %3, holding dead on; past %3 practise or get closer.</source>
            <translation>1 tir sur %1 atteint la zone de %2 jusqu'à %3, en visant le centre ; au-delà de %3, entraînez-vous ou rapprochez-vous.</translation>
        </message>
        <message>
            <source>1 shot in %1 lands in the %2 zone out to %3, holding for the range; past %3 practise or get closer.</source>
            <translation>1 tir sur %1 atteint la zone de %2 jusqu'à %3, en corrigeant selon la distance ; au-delà de %3, entraînez-vous ou rapprochez-vous.</translation>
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
            <source>%1 to %2 every %3</source>
            <translation>de %1 à %2 tous les %3</translation>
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
        <name>LoadBook</name>
        <message>
            <source>it cannot be read: %1</source>
            <translation>il ne peut pas être lu : %1</translation>
        </message>
        <message>
            <source>it is not an SQLite database</source>
            <translation>ce n'est pas une base de données SQLite</translation>
        </message>
        <message>
            <source>it cannot be opened (%1)</source>
            <translation>il ne peut pas être ouvert (%1)</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <translation>ce n'est pas un fichier</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>il n'existe pas</translation>
        </message>
        <message>
            <source>it is read-only</source>
            <translation>il est en lecture seule</translation>
        </message>
        <message>
            <source>its folder %1 cannot be made</source>
            <translation>son dossier %1 ne peut pas être créé</translation>
        </message>
        <message>
            <source>Qt's SQLite driver (QSQLITE) is not installed</source>
            <translation>Le pilote SQLite de Qt (QSQLITE) n'est pas installé</translation>
        </message>
        <message>
            <source>it is an SQLite database but not a load book</source>
            <translation>c'est une base de données SQLite mais pas un carnet de charges</translation>
        </message>
        <message>
            <source>it was written by a newer version of Vellaro (book format %1; this version reads format %2)</source>
            <translation>il a été écrit par une version plus récente de Vellaro (format de carnet %1 ; cette version lit le format %2)</translation>
        </message>
        <message>
            <source>it is a load book of an unknown format (book format %1, which no version of Vellaro writes)</source>
            <translation>c'est un carnet de charges d'un format inconnu (format de carnet %1, qu'aucune version de Vellaro n'écrit)</translation>
        </message>
        <message>
            <source>it is corrupt (a load book without its table of loads)</source>
            <translation>il est endommagé (un carnet de charges sans sa table des charges)</translation>
        </message>
        <message>
            <source>it is corrupt (its table of loads lacks the column '%1')</source>
            <translation>il est endommagé (sa table des charges est dépourvue de la colonne « %1 »)</translation>
        </message>
        <message>
            <source>it is corrupt (its table of loads lacks the columns '%1')</source>
            <translation>il est endommagé (sa table des charges est dépourvue des colonnes « %1 »)</translation>
        </message>
        <message>
            <source>it is corrupt (SQLite's check finds damaged pages)</source>
            <translation>il est endommagé (la vérification de SQLite trouve des pages abîmées)</translation>
        </message>
        <message>
            <source>it cannot be used (%1)</source>
            <translation>il est inutilisable (%1)</translation>
        </message>
        <message>
            <source>another program kept it busy for more than %1 s</source>
            <translation>un autre programme l'a occupé plus de %1 s</translation>
        </message>
        <message>
            <source>it is corrupt (%1)</source>
            <translation>il est endommagé (%1)</translation>
        </message>
        <message>
            <source>the disk is full</source>
            <translation>le disque est plein</translation>
        </message>
        <message>
            <source>it cannot be read or written (%1)</source>
            <translation>il ne peut être ni lu ni écrit (%1)</translation>
        </message>
        <message>
            <source>SQLite refused it (%1)</source>
            <translation>SQLite l'a refusé (%1)</translation>
        </message>
        <message>
            <source>the load '%1' has its %2 at %3, outside the accepted values, %4</source>
            <translation>la charge « %1 » a pour %2 la valeur %3, hors des valeurs admises, %4</translation>
        </message>
        <message>
            <source>the load '%1' names a hold this program does not have, '%2'</source>
            <translation>la charge « %1 » indique une visée que ce programme n'a pas : « %2 »</translation>
        </message>
        <message>
            <source>vital zone</source>
            <translation>zone vitale</translation>
        </message>
        <message>
            <source>group</source>
            <translation>groupement</translation>
        </message>
        <message>
            <source>velocity's standard deviation</source>
            <translation>écart type de la vitesse</translation>
        </message>
        <message>
            <source>wind call's standard deviation</source>
            <translation>écart type de l'estimation du vent</translation>
        </message>
        <message>
            <source>range estimate's standard deviation</source>
            <translation>écart type de l'estimation de la distance</translation>
        </message>
        <message>
            <source>hit threshold</source>
            <translation>seuil de touches</translation>
        </message>
        <message>
            <source>minimum energy</source>
            <translation>énergie minimale</translation>
        </message>
        <message>
            <source>a load needs a name</source>
            <translation>une charge doit avoir un nom</translation>
        </message>
        <message>
            <source>the name '%1…' is longer than %2 characters</source>
            <translation>le nom « %1… » dépasse %2 caractères</translation>
        </message>
        <message>
            <source>the name '%1' holds a control character (a tab or a line break, for instance)</source>
            <translation>le nom « %1 » contient un caractère de contrôle (une tabulation ou un saut de ligne, par exemple)</translation>
        </message>
        <message>
            <source>notes longer than %1 characters</source>
            <translation>des notes de plus de %1 caractères</translation>
        </message>
        <message>
            <source>the load '%1' has notes longer than %2 characters</source>
            <translation>la charge « %1 » a des notes de plus de %2 caractères</translation>
        </message>
        <message>
            <source>the load '%1' names no model</source>
            <translation>la charge « %1 » n'indique aucun modèle</translation>
        </message>
        <message>
            <source>the load '%1' is for a model this program does not have, '%2'</source>
            <translation>la charge « %1 » est prévue pour un modèle que ce programme n'a pas : « %2 »</translation>
        </message>
        <message>
            <source>the load '%1' names a drag table this program does not have, '%2'</source>
            <translation>la charge « %1 » indique une table de traînée que ce programme n'a pas : « %2 »</translation>
        </message>
        <message>
            <source>the load '%1' names a pressure source this program does not have, '%2'</source>
            <translation>la charge '%1' indique une source de pression que ce programme ne connaît pas, '%2'</translation>
        </message>
        <message>
            <source>the load '%1' names a twist hand this program does not have, '%2'</source>
            <translation>la charge « %1 » indique un sens du pas que ce programme n'a pas : « %2 »</translation>
        </message>
        <message>
            <source>it cannot be listed (no count of its loads)</source>
            <translation>il ne peut pas être listé (pas de décompte de ses charges)</translation>
        </message>
        <message>
            <source>the load '%1' has no "dispersion" (null when none is set)</source>
            <translation>la charge « %1 » n'a pas de "dispersion" (null si aucune n'est indiquée)</translation>
        </message>
        <message>
            <source>the load '%1' has a dispersion of the wrong kind</source>
            <translation>la charge « %1 » a une dispersion du mauvais type</translation>
        </message>
        <message>
            <source>the load '%1' has no text for "hold" in its dispersion</source>
            <translation>la charge « %1 » n'a pas de texte pour "hold" dans sa dispersion</translation>
        </message>
        <message>
            <source>the load '%1' has no number for "%2" in its dispersion</source>
            <translation>la charge « %1 » n'a pas de nombre pour "%2" dans sa dispersion</translation>
        </message>
        <message>
            <source>load %1 of the list is not a JSON object</source>
            <translation>la charge %1 de la liste n'est pas un objet JSON</translation>
        </message>
        <message>
            <source>load %1 of the list has no name</source>
            <translation>la charge %1 de la liste n'a pas de nom</translation>
        </message>
        <message>
            <source>the load '%1' has no number for "%2"</source>
            <translation>la charge « %1 » n'a pas de nombre pour "%2"</translation>
        </message>
        <message>
            <source>the load '%1' has no text for "%2"</source>
            <translation>la charge « %1 » n'a pas de texte pour "%2"</translation>
        </message>
        <message>
            <source>the load '%1' has a model, form factor, notes or saved time of the wrong kind</source>
            <translation>la charge « %1 » a un modèle, un facteur de forme, des notes ou une date d'enregistrement du mauvais type</translation>
        </message>
        <message>
            <source>the load '%1' has a drag table of the wrong kind</source>
            <translation>la charge « %1 » a une table de traînée du mauvais type</translation>
        </message>
        <message>
            <source>the load '%1' has a pressure source of the wrong kind</source>
            <translation>la charge '%1' a une source de pression du mauvais type</translation>
        </message>
        <message>
            <source>the load '%1' has a twist hand of the wrong kind</source>
            <translation>la charge « %1 » a un sens du pas du mauvais type</translation>
        </message>
        <message>
            <source>the load '%1' has a saved time that is not a date and time in ISO 8601</source>
            <translation>la charge « %1 » a une date d'enregistrement qui n'est pas une date et heure ISO 8601</translation>
        </message>
        <message>
            <source>the load '%1' has a saved time outside the years 1 to 9999 in UTC</source>
            <translation>la charge « %1 » a une date d'enregistrement hors des années 1 à 9999 en UTC</translation>
        </message>
        <message>
            <source>it is not JSON (%1 at byte %2)</source>
            <translation>ce n'est pas du JSON (%1 à l'octet %2)</translation>
        </message>
        <message>
            <source>it is not JSON (half of a character, a lone surrogate, at byte %1)</source>
            <translation>ce n'est pas du JSON (un demi-caractère, un substitut isolé, à l'octet %1)</translation>
        </message>
        <message>
            <source>it is not a list of Vellaro loads (its "format" is not "%1")</source>
            <translation>ce n'est pas une liste de charges Vellaro (son "format" n'est pas "%1")</translation>
        </message>
        <message>
            <source>its "version" is not a version of the loads format</source>
            <translation>sa "version" n'est pas une version du format des charges</translation>
        </message>
        <message>
            <source>it was written by a newer version of Vellaro (loads format %1; this version reads format %2)</source>
            <translation>il a été écrit par une version plus récente de Vellaro (format des charges %1 ; cette version lit le format %2)</translation>
        </message>
        <message>
            <source>it has no list of "loads"</source>
            <translation>il n'a pas de liste "loads"</translation>
        </message>
        <message>
            <source>it has two loads named '%1'</source>
            <translation>il a deux charges nommées « %1 »</translation>
        </message>
        <message>
            <source>it cannot be listed (Qt's SQL driver is not SQLite's)</source>
            <translation>il ne peut pas être listé (le pilote SQL de Qt n'est pas celui de SQLite)</translation>
        </message>
        <message>
            <source>it cannot be listed (%1)</source>
            <translation>il ne peut pas être listé (%1)</translation>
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
        <name>Parameters</name>
        <message>
            <source>caliber</source>
            <translation>calibre</translation>
        </message>
        <message>
            <source>Caliber:</source>
            <translation>Calibre :</translation>
        </message>
        <message>
            <source>Caliber, in inches</source>
            <translation>Calibre, en pouces</translation>
        </message>
        <message>
            <source>Caliber, in millimetres</source>
            <translation>Calibre, en millimètres</translation>
        </message>
        <message>
            <source>Caliber is not a valid number</source>
            <translation>Le calibre n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Caliber must be greater than 0.05</source>
            <translation>Le calibre doit être supérieur à 0.05</translation>
        </message>
        <message>
            <source>Caliber must be less than 1.5</source>
            <translation>Le calibre doit être inférieur à 1.5</translation>
        </message>
        <message>
            <source>Caliber must be greater than %1 mm</source>
            <translation>Le calibre doit être supérieur à %1 mm</translation>
        </message>
        <message>
            <source>Caliber must be less than %1 mm</source>
            <translation>Le calibre doit être inférieur à %1 mm</translation>
        </message>
        <message>
            <source>weight</source>
            <translation>poids</translation>
        </message>
        <message>
            <source>Weight:</source>
            <translation>Poids :</translation>
        </message>
        <message>
            <source>Weight, in grains</source>
            <translation>Poids, en grains</translation>
        </message>
        <message>
            <source>Weight, in grams</source>
            <translation>Poids, en grammes</translation>
        </message>
        <message>
            <source>Weight is not a valid number</source>
            <translation>Le poids n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Weight must be greater than 1 gr.</source>
            <translation>Le poids doit être supérieur à 1 gr.</translation>
        </message>
        <message>
            <source>Weight must be less than 7000 gr.</source>
            <translation>Le poids doit être inférieur à 7000 gr.</translation>
        </message>
        <message>
            <source>Weight must be greater than %1 g.</source>
            <translation>Le poids doit être supérieur à %1 g.</translation>
        </message>
        <message>
            <source>Weight must be less than %1 g.</source>
            <translation>Le poids doit être inférieur à %1 g.</translation>
        </message>
        <message>
            <source>velocity</source>
            <translation>vitesse initiale</translation>
        </message>
        <message>
            <source>Muzzle Velocity:</source>
            <translation>Vitesse initiale :</translation>
        </message>
        <message>
            <source>MV in fps</source>
            <translation>V0 en fps</translation>
        </message>
        <message>
            <source>MV in m/s</source>
            <translation>V0 en m/s</translation>
        </message>
        <message>
            <source>MV is not a valid number</source>
            <translation>La V0 n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>MV must be greater than 100 fps</source>
            <translation>La V0 doit être supérieure à 100 fps</translation>
        </message>
        <message>
            <source>MV must be less than 4000 fps</source>
            <translation>La V0 doit être inférieure à 4000 fps</translation>
        </message>
        <message>
            <source>MV must be greater than %1 m/s</source>
            <translation>La V0 doit être supérieure à %1 m/s</translation>
        </message>
        <message>
            <source>MV must be less than %1 m/s</source>
            <translation>La V0 doit être inférieure à %1 m/s</translation>
        </message>
        <message>
            <source>sight height</source>
            <translation>hauteur de visée</translation>
        </message>
        <message>
            <source>Sight Height:</source>
            <translation>Hauteur de visée :</translation>
        </message>
        <message>
            <source>Top of front sight above bore center in inches</source>
            <translation>Sommet du guidon au-dessus de l'axe du canon, en pouces</translation>
        </message>
        <message>
            <source>Top of front sight above bore center in centimetres</source>
            <translation>Sommet du guidon au-dessus de l'axe du canon, en centimètres</translation>
        </message>
        <message>
            <source>sight %1 in</source>
            <translation>hauteur de visée %1 in</translation>
        </message>
        <message>
            <source>sight %1 cm</source>
            <translation>hauteur de visée %1 cm</translation>
        </message>
        <message>
            <source>Sight height is not a valid number</source>
            <translation>La hauteur de visée n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Sight height must be greater than 0 in.</source>
            <translation>La hauteur de visée doit être supérieure à 0 in.</translation>
        </message>
        <message>
            <source>Sight height must be less than 12 in.</source>
            <translation>La hauteur de visée doit être inférieure à 12 in.</translation>
        </message>
        <message>
            <source>Sight height must be greater than %1 cm.</source>
            <translation>La hauteur de visée doit être supérieure à %1 cm.</translation>
        </message>
        <message>
            <source>Sight height must be less than %1 cm.</source>
            <translation>La hauteur de visée doit être inférieure à %1 cm.</translation>
        </message>
        <message>
            <source>sight distance</source>
            <translation>distance de réglage</translation>
        </message>
        <message>
            <source>Sighting Distance:</source>
            <translation>Distance de réglage :</translation>
        </message>
        <message>
            <source>Sight-in distance, in yards</source>
            <translation>Distance de réglage, en yards</translation>
        </message>
        <message>
            <source>Sight-in distance, in metres</source>
            <translation>Distance de réglage, en mètres</translation>
        </message>
        <message>
            <source>sight-in %1 yd</source>
            <translation>réglé à %1 yd</translation>
        </message>
        <message>
            <source>sight-in %1 m</source>
            <translation>réglé à %1 m</translation>
        </message>
        <message>
            <source>Aim point is not a valid number</source>
            <translation>La distance de réglage n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Aim point must be greater than 5 yds.</source>
            <translation>La distance de réglage doit être supérieure à 5 yds.</translation>
        </message>
        <message>
            <source>Aim point must be less than 200 yds.</source>
            <translation>La distance de réglage doit être inférieure à 200 yds.</translation>
        </message>
        <message>
            <source>Aim point must be greater than %1 m.</source>
            <translation>La distance de réglage doit être supérieure à %1 m.</translation>
        </message>
        <message>
            <source>Aim point must be less than %1 m.</source>
            <translation>La distance de réglage doit être inférieure à %1 m.</translation>
        </message>
        <message>
            <source>wind</source>
            <translation>vent latéral</translation>
        </message>
        <message>
            <source>Cross Wind:</source>
            <translation>Vent latéral :</translation>
        </message>
        <message>
            <source>Cross wind in mph</source>
            <translation>Vent latéral en mph</translation>
        </message>
        <message>
            <source>Cross wind in m/s</source>
            <translation>Vent latéral en m/s</translation>
        </message>
        <message>
            <source>wind %1 mph</source>
            <translation>vent %1 mph</translation>
        </message>
        <message>
            <source>wind %1 m/s</source>
            <translation>vent %1 m/s</translation>
        </message>
        <message>
            <source>Wind is not a valid number</source>
            <translation>Le vent n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Wind must be greater than 0</source>
            <translation>Le vent doit être supérieur à 0</translation>
        </message>
        <message>
            <source>Wind must be less than 60 mph</source>
            <translation>Le vent doit être inférieur à 60 mph</translation>
        </message>
        <message>
            <source>Wind must be greater than %1 m/s</source>
            <translation>Le vent doit être supérieur à %1 m/s</translation>
        </message>
        <message>
            <source>Wind must be less than %1 m/s</source>
            <translation>Le vent doit être inférieur à %1 m/s</translation>
        </message>
        <message>
            <source>altitude</source>
            <translation>altitude</translation>
        </message>
        <message>
            <source>Altitude:</source>
            <translation>Altitude :</translation>
        </message>
        <message>
            <source>temperature</source>
            <translation>température</translation>
        </message>
        <message>
            <source>Temperature:</source>
            <translation>Température :</translation>
        </message>
        <message>
            <source>Air temperature, in degrees Fahrenheit</source>
            <translation>Température de l'air, en degrés Fahrenheit</translation>
        </message>
        <message>
            <source>Air temperature, in degrees Celsius</source>
            <translation>Température de l'air, en degrés Celsius</translation>
        </message>
        <message>
            <source>Temperature is not a valid number</source>
            <translation>La température n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Temp. must be greater than -10 deg.</source>
            <translation>La temp. doit être supérieure à -10 deg.</translation>
        </message>
        <message>
            <source>Temp. must be less than 120 deg.</source>
            <translation>La temp. doit être inférieure à 120 deg.</translation>
        </message>
        <message>
            <source>Temp. must be greater than %1 °C.</source>
            <translation>La temp. doit être supérieure à %1 °C.</translation>
        </message>
        <message>
            <source>Temp. must be less than %1 °C.</source>
            <translation>La temp. doit être inférieure à %1 °C.</translation>
        </message>
        <message>
            <source>pressure</source>
            <translation>pression</translation>
        </message>
        <message>
            <source>&amp;Pressure:</source>
            <translation>&amp;Pression :</translation>
        </message>
        <message>
            <source>Air pressure, in inches of mercury, %1</source>
            <translation>Pression de l'air, en pouces de mercure, %1</translation>
        </message>
        <message>
            <source>Air pressure, in hectopascals, %1</source>
            <translation>Pression de l'air, en hectopascals, %1</translation>
        </message>
        <message>
            <source>Pressure is not a valid number</source>
            <translation>La pression n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Pressure must be greater than 15 inHg.</source>
            <translation>La pression doit être supérieure à 15 inHg.</translation>
        </message>
        <message>
            <source>Pressure must be less than 32.5 inHg.</source>
            <translation>La pression doit être inférieure à 32.5 inHg.</translation>
        </message>
        <message>
            <source>Pressure must be greater than %1 hPa.</source>
            <translation>La pression doit être supérieure à %1 hPa.</translation>
        </message>
        <message>
            <source>Pressure must be less than %1 hPa.</source>
            <translation>La pression doit être inférieure à %1 hPa.</translation>
        </message>
        <message>
            <source>humidity</source>
            <translation>humidité</translation>
        </message>
        <message>
            <source>&amp;Humidity:</source>
            <translation>&amp;Humidité :</translation>
        </message>
        <message>
            <source>Relative humidity, in percent, %1</source>
            <translation>Humidité relative, en pour cent, %1</translation>
        </message>
        <message>
            <source>humidity %1 %</source>
            <translation>humidité %1 %</translation>
        </message>
        <message>
            <source>Humidity is not a valid number</source>
            <translation>L'humidité n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Humidity must be greater than 0 %.</source>
            <translation>L'humidité doit être supérieure à 0 %.</translation>
        </message>
        <message>
            <source>Humidity must be less than 100 %.</source>
            <translation>L'humidité doit être inférieure à 100 %.</translation>
        </message>
        <message>
            <source>form factor</source>
            <translation>facteur de forme</translation>
        </message>
        <message>
            <source>&amp;Form Factor:</source>
            <translation>&amp;Facteur de forme :</translation>
        </message>
        <message>
            <source>Scales the sphere's drag, %1</source>
            <translation>Met à l'échelle la traînée de la sphère, %1</translation>
        </message>
        <message>
            <source>form factor %1</source>
            <translation>facteur de forme %1</translation>
        </message>
        <message>
            <source>Form factor is not a valid number</source>
            <translation>Le facteur de forme n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Form factor must be greater than 0.5</source>
            <translation>Le facteur de forme doit être supérieur à 0.5</translation>
        </message>
        <message>
            <source>Form factor must be less than 2</source>
            <translation>Le facteur de forme doit être inférieur à 2</translation>
        </message>
        <message>
            <source>ballistic coefficient</source>
            <translation>coefficient balistique</translation>
        </message>
        <message>
            <source>&amp;Ballistic Coefficient:</source>
            <translation>&amp;Coefficient balistique :</translation>
        </message>
        <message>
            <source>The bullet maker's G1 or G7 coefficient, %1</source>
            <translation>Le coefficient G1 ou G7 du fabricant de la balle, %1</translation>
        </message>
        <message>
            <source>BC %1</source>
            <translation>CB %1</translation>
        </message>
        <message>
            <source>Ballistic coefficient is not a valid number</source>
            <translation>Le coefficient balistique n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Ballistic coefficient must be greater than 0.01</source>
            <translation>Le coefficient balistique doit être supérieur à 0.01</translation>
        </message>
        <message>
            <source>Ballistic coefficient must be less than 2</source>
            <translation>Le coefficient balistique doit être inférieur à 2</translation>
        </message>
        <message>
            <source>shooting angle</source>
            <translation>angle de tir</translation>
        </message>
        <message>
            <source>Shooting &amp;Angle:</source>
            <translation>&amp;Angle de tir :</translation>
        </message>
        <message>
            <source>Degrees up (positive) or down (negative), %1; sighted in on level ground</source>
            <translation>Degrés vers le haut (positif) ou le bas (négatif), %1 ; réglé sur terrain plat</translation>
        </message>
        <message>
            <source>angle %1°</source>
            <translation>angle %1°</translation>
        </message>
        <message>
            <source>Shooting angle is not a valid number</source>
            <translation>L'angle de tir n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Shooting angle must be greater than -60 deg.</source>
            <translation>L'angle de tir doit être supérieur à -60 deg.</translation>
        </message>
        <message>
            <source>Shooting angle must be less than 60 deg.</source>
            <translation>L'angle de tir doit être inférieur à 60 deg.</translation>
        </message>
        <message>
            <source>wind direction</source>
            <translation>direction du vent</translation>
        </message>
        <message>
            <source>&amp;Wind From:</source>
            <translation>&amp;Vent venant de :</translation>
        </message>
        <message>
            <source>Where the wind blows from, clockwise from the target, %1</source>
            <translation>D'où souffle le vent, dans le sens horaire depuis la cible, %1</translation>
        </message>
        <message>
            <source>wind from %1°</source>
            <translation>vent de %1°</translation>
        </message>
        <message>
            <source>Wind direction is not a valid number</source>
            <translation>La direction du vent n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Wind direction must be greater than 0 deg.</source>
            <translation>La direction du vent doit être supérieure à 0 deg.</translation>
        </message>
        <message>
            <source>Wind direction must be less than 359.9 deg.</source>
            <translation>La direction du vent doit être inférieure à 359.9 deg.</translation>
        </message>
        <message>
            <source>bullet length</source>
            <translation>longueur de la balle</translation>
        </message>
        <message>
            <source>Bullet &amp;Length:</source>
            <translation>&amp;Longueur de la balle :</translation>
        </message>
        <message>
            <source>The bullet's length in inches, %1; with the twist, its stability and spin drift</source>
            <translation>La longueur de la balle en pouces, %1 ; avec le pas, sa stabilité et sa dérive gyroscopique</translation>
        </message>
        <message>
            <source>The bullet's length in millimetres, %1; with the twist, its stability and spin drift</source>
            <translation>La longueur de la balle en millimètres, %1 ; avec le pas, sa stabilité et sa dérive gyroscopique</translation>
        </message>
        <message>
            <source>%1 in long</source>
            <translation>%1 in de long</translation>
        </message>
        <message>
            <source>%1 mm long</source>
            <translation>%1 mm de long</translation>
        </message>
        <message>
            <source>Bullet length is not a valid number</source>
            <translation>La longueur de la balle n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Bullet length must be greater than 0.1 in.</source>
            <translation>La longueur de la balle doit être supérieure à 0.1 in.</translation>
        </message>
        <message>
            <source>Bullet length must be less than 3 in.</source>
            <translation>La longueur de la balle doit être inférieure à 3 in.</translation>
        </message>
        <message>
            <source>Bullet length must be greater than %1 mm.</source>
            <translation>La longueur de la balle doit être supérieure à %1 mm.</translation>
        </message>
        <message>
            <source>Bullet length must be less than %1 mm.</source>
            <translation>La longueur de la balle doit être inférieure à %1 mm.</translation>
        </message>
        <message>
            <source>twist</source>
            <translation>pas</translation>
        </message>
        <message>
            <source>Twi&amp;st, One Turn In:</source>
            <translation>Pa&amp;s, un tour en :</translation>
        </message>
        <message>
            <source>The rifling's twist, one turn in so many inches, %1</source>
            <translation>Le pas des rayures, un tour en tant de pouces, %1</translation>
        </message>
        <message>
            <source>The rifling's twist, one turn in so many millimetres, %1</source>
            <translation>Le pas des rayures, un tour en tant de millimètres, %1</translation>
        </message>
        <message>
            <source>1:%1 in twist</source>
            <translation>pas de 1:%1 in</translation>
        </message>
        <message>
            <source>1:%1 mm twist</source>
            <translation>pas de 1:%1 mm</translation>
        </message>
        <message>
            <source>Twist is not a valid number</source>
            <translation>Le pas n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Twist must be greater than 3 in.</source>
            <translation>Le pas doit être supérieur à 3 in.</translation>
        </message>
        <message>
            <source>Twist must be less than 200 in.</source>
            <translation>Le pas doit être inférieur à 200 in.</translation>
        </message>
        <message>
            <source>Twist must be greater than %1 mm.</source>
            <translation>Le pas doit être supérieur à %1 mm.</translation>
        </message>
        <message>
            <source>Twist must be less than %1 mm.</source>
            <translation>Le pas doit être inférieur à %1 mm.</translation>
        </message>
        <message>
            <source>Altitude must be one of %1 ft.</source>
            <translation>L'altitude doit être l'une des valeurs %1 ft.</translation>
        </message>
        <message>
            <source>%1 to %2</source>
            <translation>de %1 à %2</translation>
        </message>
        <message>
            <source>Vital zone is not a valid number</source>
            <translation>La zone vitale n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Vital zone must be greater than 1 in.</source>
            <translation>La zone vitale doit être supérieure à 1 in.</translation>
        </message>
        <message>
            <source>Vital zone must be less than 48 in.</source>
            <translation>La zone vitale doit être inférieure à 48 in.</translation>
        </message>
        <message>
            <source>Minimum energy is not a valid number</source>
            <translation>L'énergie minimale n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Minimum energy must be 0 ft·lb (no floor) or more.</source>
            <translation>L'énergie minimale doit être de 0 ft·lb (aucun plancher) ou plus.</translation>
        </message>
        <message>
            <source>Minimum energy must be less than 10000 ft·lb.</source>
            <translation>L'énergie minimale doit être inférieure à 10000 ft·lb.</translation>
        </message>
        <message>
            <source>Altitude must be one of %1 %2.</source>
            <translation>L'altitude doit être l'une des valeurs %1 %2.</translation>
        </message>
        <message>
            <source>Vital zone must be greater than 2.5 cm.</source>
            <translation>La zone vitale doit être supérieure à 2.5 cm.</translation>
        </message>
        <message>
            <source>Vital zone must be less than 121.9 cm.</source>
            <translation>La zone vitale doit être inférieure à 121.9 cm.</translation>
        </message>
        <message>
            <source>Minimum energy must be greater than 0 J.</source>
            <translation>L'énergie minimale doit être supérieure à 0 J.</translation>
        </message>
        <message>
            <source>Minimum energy must be less than 13558 J.</source>
            <translation>L'énergie minimale doit être inférieure à 13558 J.</translation>
        </message>
    </context>
    <context>
        <name>PointBlank</name>
        <message>
            <source>on the aim at %1, its highest</source>
            <translation>sur le point visé à %1, le point le plus haut</translation>
        </message>
        <message>
            <source>on the aim at %1</source>
            <translation>sur le point visé à %1</translation>
        </message>
        <message>
            <source>%1 %2 high at %3, its highest</source>
            <translation>%1 %2 au-dessus à %3, le point le plus haut</translation>
        </message>
        <message>
            <source>%1 %2 high at %3</source>
            <translation>%1 %2 au-dessus à %3</translation>
        </message>
        <message>
            <source>%1 %2 low at %3, its highest</source>
            <translation>%1 %2 en dessous à %3, le point le plus haut</translation>
        </message>
        <message>
            <source>%1 %2 low at %3</source>
            <translation>%1 %2 en dessous à %3</translation>
        </message>
        <message>
            <source>Sight in at %1: %2. The ball stays within %3 of the aim from the muzzle to %4.</source>
            <translation>Régler à %1 : %2. La balle reste à %3 du point visé de la bouche à %4.</translation>
        </message>
        <message>
            <source>Sight in at %1: %2. The ball stays within %3 of the aim from %4 to %5.</source>
            <translation>Régler à %1 : %2. La balle reste à %3 du point visé de %4 à %5.</translation>
        </message>
        <message>
            <source>No minimum energy is asked for.</source>
            <translation>Aucune énergie minimale n'est demandée.</translation>
        </message>
        <message>
            <source>It leaves the muzzle with %1, less than %2.</source>
            <translation>Elle quitte la bouche avec %1, moins que %2.</translation>
        </message>
        <message>
            <source>It keeps %1 to %2, the end of its flight.</source>
            <translation>Elle garde %1 jusqu'à %2, la fin de son vol.</translation>
        </message>
        <message>
            <source>It keeps %1 to %2.</source>
            <translation>Elle garde %1 jusqu'à %2.</translation>
        </message>
        <message>
            <source>The ball does not fly a metre, so there is no sight-in to find.</source>
            <translation>La balle ne vole même pas un mètre, il n'y a donc pas de réglage à trouver.</translation>
        </message>
        <message>
            <source>The ball does not fly a yard, so there is no sight-in to find.</source>
            <translation>La balle ne vole même pas un yard, il n'y a donc pas de réglage à trouver.</translation>
        </message>
        <message>
            <source>No sight-in keeps the ball within %1 of the aim.</source>
            <translation>Aucun réglage ne garde la balle à %1 du point visé.</translation>
        </message>
        <message>
            <source>Effective range: %1.</source>
            <translation>Portée efficace : %1.</translation>
        </message>
        <message>
            <source>Effective range: none.</source>
            <translation>Portée efficace : aucune.</translation>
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
        <name>PointMassSettings</name>
        <message>
            <source>%1, BC %2</source>
            <translation>%1, CB %2</translation>
        </message>
        <message>
            <source>standard sphere, form factor %1</source>
            <translation>sphère standard, facteur de forme %1</translation>
        </message>
        <message>
            <source>standard sphere</source>
            <translation>sphère standard</translation>
        </message>
        <message>
            <source>level</source>
            <translation>à plat</translation>
        </message>
        <message>
            <source>%1° uphill</source>
            <translation>%1° en montée</translation>
        </message>
        <message>
            <source>%1° downhill</source>
            <translation>%1° en descente</translation>
        </message>
        <message>
            <source>wind from %1</source>
            <translation>vent de %1</translation>
        </message>
        <message>
            <source>%1 o'clock</source>
            <translation>%1 h</translation>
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
        <name>Quantity</name>
        <message>
            <source>inches</source>
            <translation>pouces</translation>
        </message>
        <message>
            <source>an inch</source>
            <translation>un pouce</translation>
        </message>
        <message>
            <source>millimetres</source>
            <translation>millimètres</translation>
        </message>
        <message>
            <source>a millimetre</source>
            <translation>un millimètre</translation>
        </message>
        <message>
            <source>centimetres</source>
            <translation>centimètres</translation>
        </message>
        <message>
            <source>a centimetre</source>
            <translation>un centimètre</translation>
        </message>
        <message>
            <source>yards</source>
            <translation>yards</translation>
        </message>
        <message>
            <source>a yard</source>
            <translation>un yard</translation>
        </message>
        <message>
            <source>metres</source>
            <translation>mètres</translation>
        </message>
        <message>
            <source>a metre</source>
            <translation>un mètre</translation>
        </message>
        <message>
            <source>feet per second</source>
            <translation>pieds par seconde</translation>
        </message>
        <message>
            <source>a foot per second</source>
            <translation>un pied par seconde</translation>
        </message>
        <message>
            <source>metres per second</source>
            <translation>mètres par seconde</translation>
        </message>
        <message>
            <source>a metre per second</source>
            <translation>un mètre par seconde</translation>
        </message>
        <message>
            <source>miles per hour</source>
            <translation>miles par heure</translation>
        </message>
        <message>
            <source>a mile per hour</source>
            <translation>un mile par heure</translation>
        </message>
        <message>
            <source>grains</source>
            <translation>grains</translation>
        </message>
        <message>
            <source>a grain</source>
            <translation>un grain</translation>
        </message>
        <message>
            <source>grams</source>
            <translation>grammes</translation>
        </message>
        <message>
            <source>a gram</source>
            <translation>un gramme</translation>
        </message>
        <message>
            <source>foot-pounds</source>
            <translation>pieds-livres</translation>
        </message>
        <message>
            <source>a foot-pound</source>
            <translation>un pied-livre</translation>
        </message>
        <message>
            <source>joules</source>
            <translation>joules</translation>
        </message>
        <message>
            <source>a joule</source>
            <translation>un joule</translation>
        </message>
        <message>
            <source>pounds</source>
            <translation>livres</translation>
        </message>
        <message>
            <source>a pound</source>
            <translation>une livre</translation>
        </message>
        <message>
            <source>newtons</source>
            <translation>newtons</translation>
        </message>
        <message>
            <source>a newton</source>
            <translation>un newton</translation>
        </message>
        <message>
            <source>degrees F</source>
            <translation>degrés F</translation>
        </message>
        <message>
            <source>a degree F</source>
            <translation>un degré F</translation>
        </message>
        <message>
            <source>degrees C</source>
            <translation>degrés C</translation>
        </message>
        <message>
            <source>a degree C</source>
            <translation>un degré C</translation>
        </message>
        <message>
            <source>feet</source>
            <translation>pieds</translation>
        </message>
        <message>
            <source>a foot</source>
            <translation>un pied</translation>
        </message>
        <message>
            <source>inches of mercury</source>
            <translation>pouces de mercure</translation>
        </message>
        <message>
            <source>an inch of mercury</source>
            <translation>un pouce de mercure</translation>
        </message>
        <message>
            <source>hectopascals</source>
            <translation>hectopascals</translation>
        </message>
        <message>
            <source>a hectopascal</source>
            <translation>un hectopascal</translation>
        </message>
        <message>
            <source>degrees</source>
            <translation>degrés</translation>
        </message>
        <message>
            <source>a degree</source>
            <translation>un degré</translation>
        </message>
        <message>
            <source>percent</source>
            <translation>pour cent</translation>
        </message>
        <message>
            <source>a percent</source>
            <translation>un pour cent</translation>
        </message>
    </context>
    <context>
        <name>RangeCard</name>
        <message>
            <source>Classic model</source>
            <translation>Modèle classique</translation>
        </message>
        <message>
            <source>Point-mass model (standard sphere), form factor %1</source>
            <translation>Modèle à masse ponctuelle (sphère standard), facteur de forme %1</translation>
        </message>
        <message>
            <source>Point-mass model (%1)</source>
            <translation>Modèle à masse ponctuelle (%1)</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5, range SD %6; held for the judged range</source>
            <translation>Touches % : tirs dans une zone de %1 ; groupement de %2 à 100 %3, écart type de vitesse %4, de vent %5, de distance %6 ; visée corrigée selon la distance estimée</translation>
        </message>
        <message>
            <source>Hit %: shots in a zone of %1; a group of %2 at 100 %3, velocity SD %4, wind SD %5; held dead on</source>
            <translation>Touches % : tirs dans une zone de %1 ; groupement de %2 à 100 %3, écart type de vitesse %4, de vent %5 ; visée au centre</translation>
        </message>
        <message>
            <source>* Sampled %1 to %2 %3 past its distance: the flight takes at most one sample a 1 ms step, and the ball was covering more than 1 %3 a step.</source>
            <translation>* Relevé de %1 à %2 %3 au-delà de sa distance : le calcul relève au plus un point par pas de 1 ms, et la balle parcourait plus de 1 %3 par pas.</translation>
        </message>
        <message>
            <source>* Sampled %1 %2 past its distance: the flight takes at most one sample a 1 ms step, and the ball was covering more than 1 %2 a step.</source>
            <translation>* Relevé %1 %2 au-delà de sa distance : le calcul relève au plus un point par pas de 1 ms, et la balle parcourait plus de 1 %2 par pas.</translation>
        </message>
        <message>
            <source>distances are whole %1 from 1 to %2.</source>
            <translation>les distances sont des nombres entiers de %1, de 1 à %2.</translation>
        </message>
        <message>
            <source>the last distance is before the first.</source>
            <translation>la dernière distance précède la première.</translation>
        </message>
        <message>
            <source>a card holds at most %1 rows; these distances give %2.</source>
            <translation>une fiche contient au plus %1 lignes ; ces distances en donnent %2.</translation>
        </message>
        <message>
            <source>Click is not a valid number</source>
            <translation>Le clic n'est pas un nombre valide</translation>
        </message>
        <message>
            <source>Click must be greater than 0.01 MOA</source>
            <translation>Le clic doit être supérieur à 0.01 MOA</translation>
        </message>
        <message>
            <source>Click must be less than 10 MOA</source>
            <translation>Le clic doit être inférieur à 10 MOA</translation>
        </message>
        <message>
            <source>Click must be greater than 0.01 mil</source>
            <translation>Le clic doit être supérieur à 0.01 mil</translation>
        </message>
        <message>
            <source>Click must be less than 10 mil</source>
            <translation>Le clic doit être inférieur à 10 mil</translation>
        </message>
        <message>
            <source>Range Card</source>
            <translation>Fiche de tir</translation>
        </message>
        <message>
            <source>Air: %1</source>
            <translation>Air : %1</translation>
        </message>
        <message>
            <source>Sighted in at %1 %2, the sight %3 %4 above the bore</source>
            <translation>Réglé à %1 %2, visée à %3 %4 au-dessus de l'axe du canon</translation>
        </message>
        <message>
            <source>Clicks of %1</source>
            <translation>Clics de %1</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind.</source>
            <translation>Hausse : + corriger vers le haut, − vers le bas. Latéral : + corriger à droite, − à gauche ; la dérive va dans le sens du vent.</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind, plus the spin drift to the left.</source>
            <translation>Hausse : + corriger vers le haut, − vers le bas. Latéral : + corriger à droite, − à gauche ; la dérive va dans le sens du vent, plus la dérive gyroscopique vers la gauche.</translation>
        </message>
        <message>
            <source>Elevation: + dial up, − dial down. Windage: + dial right, − dial left; the drift is downwind, plus the spin drift to the right.</source>
            <translation>Hausse : + corriger vers le haut, − vers le bas. Latéral : + corriger à droite, − à gauche ; la dérive va dans le sens du vent, plus la dérive gyroscopique vers la droite.</translation>
        </message>
        <message>
            <source>Notes: %1</source>
            <translation>Notes : %1</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Dist.</translation>
        </message>
        <message>
            <source>Path</source>
            <translation>Traj.</translation>
        </message>
        <message>
            <source>Elev.</source>
            <translation>Hausse</translation>
        </message>
        <message>
            <source>clicks</source>
            <translation>clics</translation>
        </message>
        <message>
            <source>Drift</source>
            <translation>Dérive</translation>
        </message>
        <message>
            <source>Wind.</source>
            <translation>Lat.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Energy</source>
            <translation>Énergie</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Temps</translation>
        </message>
        <message>
            <source>Hit %</source>
            <translation>Touches %</translation>
        </message>
        <message>
            <source>(The notes are shortened to leave room for the rows.)</source>
            <translation>(Les notes sont raccourcies pour laisser de la place aux lignes.)</translation>
        </message>
        <message>
            <source>Range card</source>
            <translation>Fiche de tir</translation>
        </message>
        <message>
            <source>the name does not end in .pdf, .svg, .png or .tsv</source>
            <translation>le nom ne se termine pas par .pdf, .svg, .png ou .tsv</translation>
        </message>
        <message>
            <source>the image could not be encoded</source>
            <translation>l'image n'a pas pu être encodée</translation>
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
        <name>Stability</name>
        <message>
            <source>unstable</source>
            <translation>instable</translation>
        </message>
        <message>
            <source>marginal</source>
            <translation>limite</translation>
        </message>
        <message>
            <source>stable</source>
            <translation>stable</translation>
        </message>
        <message>
            <source>1:%1 %2 left-hand twist</source>
            <translation>pas de 1:%1 %2 à gauche</translation>
        </message>
        <message>
            <source>1:%1 %2 right-hand twist</source>
            <translation>pas de 1:%1 %2 à droite</translation>
        </message>
        <message>
            <source>Stability %1 (%2) in a %3; 1:%4 or faster gives 1.5</source>
            <translation>Stabilité %1 (%2) avec un %3 ; 1:%4 ou plus rapide donne 1.5</translation>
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
