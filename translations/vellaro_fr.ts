<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <name>LoadWorkflows</name>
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
        <message>
            <source>Exported %1 loads to %2</source>
            <translation>%1 charges exportées vers %2</translation>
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
            <translation>Import depuis %1 : %2 ajoutées, %3 remplacées, %4 ignorées</translation>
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
    </context>
</TS>
