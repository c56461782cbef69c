<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options de Qt comprises.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Round</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Chronicle</source>
        <translation>Chronique</translation>
    </message>
    <message>
        <source>The chronicle of this game: its log and charts (%1)</source>
        <translation>La chronique de cette partie : journal et graphiques (%1)</translation>
    </message>
    <message>
        <source>Click to see the chronicle of the game</source>
        <translation>Cliquez pour voir la chronique de la partie</translation>
    </message>
</context>
<context>
    <name>tarnovia::ActionDialog</name>
    <message>
        <source>Number of Troops:</source>
        <translation>Troupes :</translation>
    </message>
    <message>
        <source>Number of Tanks:</source>
        <translation>Chars :</translation>
    </message>
</context>
<context>
    <name>tarnovia::Attack</name>
    <message>
        <source>You entered invalid attack data...</source>
        <translation>Les données de votre attaque ne sont pas valables...</translation>
    </message>
    <message>
        <source>Check the validity of your attack and try again.</source>
        <translation>Vérifiez votre attaque et réessayez.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the attacking territory.</source>
        <translation>Entrez un numéro de 1 à 42 pour le territoire attaquant.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the defending territory.</source>
        <translation>Entrez un numéro de 1 à 42 pour le territoire attaqué.</translation>
    </message>
    <message>
        <source>Enter a number for either troops or tanks.</source>
        <translation>Entrez un nombre de troupes ou de chars.</translation>
    </message>
    <message>
        <source>You are attacking with more troops than you have.</source>
        <translation>Vous attaquez avec plus de troupes que vous n&apos;en avez.</translation>
    </message>
    <message>
        <source>You are attacking with more tanks than you have.</source>
        <translation>Vous attaquez avec plus de chars que vous n&apos;en avez.</translation>
    </message>
    <message>
        <source>You cannot attack with negative troops.</source>
        <translation>Impossible d&apos;attaquer avec des troupes négatives.</translation>
    </message>
    <message>
        <source>You cannot attack with negative tanks.</source>
        <translation>Impossible d&apos;attaquer avec des chars négatifs.</translation>
    </message>
    <message>
        <source>Tarnovia - Battle Results</source>
        <translation>Tarnovia - Résultat de la bataille</translation>
    </message>
    <message>
        <source>The battle was successful... you now have control of %1.</source>
        <translation>Victoire... vous contrôlez désormais %1.</translation>
    </message>
    <message>
        <source>The battle was unsuccessful... the enemy held off your attack.</source>
        <translation>Défaite... l&apos;ennemi a repoussé votre attaque.</translation>
    </message>
    <message>
        <source>Casualties for attacker (%1, %2):</source>
        <translation>Pertes de l&apos;attaquant (%1, %2) :</translation>
    </message>
    <message>
        <source>Casualties for defender (%1, %2):</source>
        <translation>Pertes du défenseur (%1, %2) :</translation>
    </message>
    <message>
        <source>You have 2 attacks left this turn.</source>
        <translation>Encore 2 attaques ce tour-ci.</translation>
    </message>
    <message>
        <source>You have 1 attack left this turn.</source>
        <translation>Encore 1 attaque ce tour-ci.</translation>
    </message>
    <message>
        <source>You have 0 attacks left this turn.</source>
        <translation>Plus aucune attaque ce tour-ci.</translation>
    </message>
</context>
<context>
    <name>tarnovia::AttackDialog</name>
    <message>
        <source>Tarnovia - Attack</source>
        <translation>Tarnovia - Attaque</translation>
    </message>
    <message>
        <source>Normal Attack:</source>
        <translation>Attaque classique :</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaquer</translation>
    </message>
    <message>
        <source>Attacking territory #:</source>
        <translation>Territoire attaquant n° :</translation>
    </message>
    <message>
        <source>Defending territory #:</source>
        <translation>Territoire attaqué n° :</translation>
    </message>
    <message>
        <source>Nuclear Attack:</source>
        <translation>Attaque nucléaire :</translation>
    </message>
    <message>
        <source>Launch Nuke</source>
        <translation>Lancer la bombe</translation>
    </message>
    <message>
        <source>Territory # to nuke:</source>
        <translation>Territoire cible n° :</translation>
    </message>
</context>
<context>
    <name>tarnovia::Battle</name>
    <message>
        <source>        Troops: %1</source>
        <translation>        Troupes : %1</translation>
    </message>
    <message>
        <source>        Tanks: %1</source>
        <translation>        Chars : %1</translation>
    </message>
    <message>
        <source>%1 is now dead.</source>
        <translation>%1 est éliminé.</translation>
    </message>
    <message>
        <source>You have killed yourself... you have no troops or tanks remaining.</source>
        <translation>Vous vous êtes anéanti... il ne vous reste ni troupes ni chars.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Buy</name>
    <message>
        <source>To buy Tanks the territory must have a factory and be owned by you.</source>
        <translation>Pour acheter des chars, le territoire doit vous appartenir et avoir une usine.</translation>
    </message>
    <message>
        <source>To buy Troops the territory must have a factory and be owned by you.</source>
        <translation>Pour acheter des troupes, le territoire doit vous appartenir et avoir une usine.</translation>
    </message>
    <message>
        <source>You have $%1 to spend.</source>
        <translation>Vous avez %1 $ à dépenser.</translation>
    </message>
    <message>
        <source>The cost of what you are buying exceeds your amount of money.</source>
        <translation>Votre achat coûte plus que ce que vous avez.</translation>
    </message>
    <message>
        <source>You need $%1 more to complete that transaction.</source>
        <translation>Il vous manque %1 $ pour cette transaction.</translation>
    </message>
    <message>
        <source>Tarnovia - Buy</source>
        <translation>Tarnovia - Achat</translation>
    </message>
    <message>
        <source>You bought %1 Troops for $%2 in %3.</source>
        <translation>%3 : %1 troupes achetées pour %2 $.</translation>
    </message>
    <message>
        <source>You bought %1 Tanks for $%2 in %3.</source>
        <translation>%3 : %1 chars achetés pour %2 $.</translation>
    </message>
    <message>
        <source>You bought %1 oil barrels for $%2.</source>
        <translation>Vous avez acheté %1 barils de pétrole pour %2 $.</translation>
    </message>
    <message>
        <source>        Total spent: $%1</source>
        <translation>        Total dépensé : %1 $</translation>
    </message>
</context>
<context>
    <name>tarnovia::BuyDialog</name>
    <message>
        <source>Tarnovia - Buy</source>
        <translation>Tarnovia - Achat</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Territory # with Factory:</source>
        <translation>Territoire avec usine n° :</translation>
    </message>
</context>
<context>
    <name>tarnovia::Chronicle</name>
    <message>
        <source>The earlier story of this game is not available; the chronicle starts here.</source>
        <translation>Le début de l&apos;histoire de cette partie manque ; la chronique commence ici.</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Purchases and sales</source>
        <translation>Achats et ventes</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Déplacements</translation>
    </message>
    <message>
        <source>Battles and strikes</source>
        <translation>Batailles et frappes</translation>
    </message>
    <message>
        <source>Computer turns</source>
        <translation>Tours de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Tour %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::ChronicleWindow</name>
    <message>
        <source>Tarnovia - Chronicle</source>
        <translation>Tarnovia - Chronique</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Export Figures</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Export texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Log of the game</source>
        <translation>Journal de la partie</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Territories held</source>
        <translation>Territoires tenus</translation>
    </message>
    <message>
        <source>Forces on the map</source>
        <translation>Forces sur la carte</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>The charts cannot be drawn here: %1</source>
        <translation>Les graphiques ne peuvent pas être affichés ici : %1</translation>
    </message>
    <message>
        <source>Forces on the map (troops and tanks)</source>
        <translation>Forces sur la carte (troupes et chars)</translation>
    </message>
    <message>
        <source>%1 %2 in round %3</source>
        <translation>%1 %2 au tour %3</translation>
    </message>
    <message>
        <source>Export the chart figures</source>
        <translation>Exporter les chiffres des graphiques</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export the log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Le fichier n&apos;a pas pu être écrit : %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::CommandLine</name>
    <message>
        <source>Play in this language (%1) instead of the system&apos;s.</source>
        <translation>Jouer dans cette langue (%1) plutôt que celle du système.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>What the value of --lang is called in the help.</extracomment>
        <translation>code</translation>
    </message>
    <message>
        <source>Try &apos;tarnovia --help&apos; for the options.</source>
        <translation>Essayez « tarnovia --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Tarnovia, a turn-based strategy game of world conquest for two to five players.</source>
        <translation>Tarnovia, un jeu de stratégie au tour par tour pour conquérir le monde, de deux à cinq joueurs.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu « %1 ».</translation>
    </message>
</context>
<context>
    <name>tarnovia::Computer</name>
    <message>
        <source>%1 lost %2/%3 troops/tanks, and defender lost %4/%5 troops/tanks.</source>
        <translation>%1 a perdu %2/%3 troupes/chars, le défenseur %4/%5 troupes/chars.</translation>
    </message>
    <message>
        <source>Attack on %1, %2, was successful.</source>
        <translation>L&apos;attaque sur %1 (%2) a réussi.</translation>
    </message>
    <message>
        <source>Attack on %1, %2, was held off.</source>
        <translation>L&apos;attaque sur %1 (%2) a été repoussée.</translation>
    </message>
    <message>
        <source>Moved forces into %1.</source>
        <translation>Forces déplacées vers %1.</translation>
    </message>
    <message>
        <source>Computer player %1&apos;s status</source>
        <translation>État du joueur ordinateur %1</translation>
    </message>
    <message>
        <source>The computer did the following:</source>
        <translation>L&apos;ordinateur a joué ceci :</translation>
    </message>
    <message>
        <source>%1, %2, wins the game!</source>
        <translation>%1, %2, gagne la partie !</translation>
    </message>
    <message>
        <source>%1, %2&apos;s, %3 was nuked and lost %4 troops and %5 tanks.</source>
        <translation>%3, territoire de %1, %2, a été bombardé et a perdu %4 troupes et %5 chars.</translation>
    </message>
</context>
<context>
    <name>tarnovia::LoadDialog</name>
    <message>
        <source>Tarnovia - Load Game</source>
        <translation>Tarnovia - Charger une partie</translation>
    </message>
    <message>
        <source>Select a saved game from the list below:</source>
        <translation>Choisissez une partie dans la liste :</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Delete Game</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tarnovia::MainMapWindow</name>
    <message>
        <source>C&amp;hronicle</source>
        <translation>&amp;Chronique</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Acheter</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Vendre</translation>
    </message>
    <message>
        <source>T&amp;ransport</source>
        <translation>T&amp;ransport</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>Atta&amp;quer</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>A&amp;méliorer</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>É&amp;tat</translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation>&amp;Fin du tour</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Closing this game window will end the game.</source>
        <translation>Fermer cette fenêtre mettra fin à la partie.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
</context>
<context>
    <name>tarnovia::MapView</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation>Propriétaire : %1</translation>
    </message>
    <message>
        <source>Troops/tanks: %1/%2</source>
        <translation>Troupes/chars : %1/%2</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Usine</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Défense</translation>
    </message>
    <message>
        <source>Unoccupied</source>
        <translation>Inoccupé</translation>
    </message>
    <message>
        <source>Oil field</source>
        <translation>Gisement de pétrole</translation>
    </message>
</context>
<context>
    <name>tarnovia::Messages</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGame</name>
    <message>
        <source>Enter a name for %1.</source>
        <translation>Entrez un nom pour %1.</translation>
    </message>
    <message>
        <source>Select the number of players for the game:</source>
        <translation>Choisissez le nombre de joueurs :</translation>
    </message>
    <message>
        <source>Enter the players&apos; names:</source>
        <translation>Entrez le nom des joueurs :</translation>
    </message>
    <message>
        <source>You must have at least one human player.</source>
        <translation>Il faut au moins un joueur humain.</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>The name that makes a player the computer, in small letters.</extracomment>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>comp</source>
        <extracomment>The short form of the name that makes a player the computer, in small letters.</extracomment>
        <translation>ordi</translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGameWindow</name>
    <message>
        <source>Tarnovia - New Game</source>
        <translation>Tarnovia - Nouvelle partie</translation>
    </message>
    <message>
        <source>%1 Players</source>
        <translation>%1 joueurs</translation>
    </message>
    <message>
        <source>Player %1&apos;s name:</source>
        <translation>Nom du joueur %1 :</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>Computer player %1</source>
        <translation>Joueur ordinateur %1</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuer &gt;</translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation>Fermer cette fenêtre annulera votre nouvelle partie.</translation>
    </message>
    <message>
        <source>Press &apos;Yes&apos; to exit or &apos;No&apos; to return.</source>
        <translation>Cliquez sur « Oui » pour quitter ou sur « Non » pour revenir.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Typed into the name box by the computer button; the game knows it as a computer&apos;s name.</extracomment>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>tarnovia::Pictures</name>
    <message>
        <source>NORTH
ATLANTIC</source>
        <translation>ATLANTIQUE
NORD</translation>
    </message>
    <message>
        <source>SOUTH
ATLANTIC</source>
        <translation>ATLANTIQUE
SUD</translation>
    </message>
    <message>
        <source>NORTH
PACIFIC</source>
        <translation>PACIFIQUE
NORD</translation>
    </message>
    <message>
        <source>PACIFIC
OCEAN</source>
        <translation>OCÉAN
PACIFIQUE</translation>
    </message>
    <message>
        <source>INDIAN
OCEAN</source>
        <translation>OCÉAN
INDIEN</translation>
    </message>
    <message>
        <source>SOUTHERN  OCEAN</source>
        <translation>OCÉAN  AUSTRAL</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The compass&apos;s north.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>THE WORLD AT WAR</source>
        <translation>LE MONDE EN GUERRE</translation>
    </message>
    <message>
        <source>MAP OF THE</source>
        <translation>CARTE DE</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>THE WAR IS DECIDED</source>
        <translation>LA GUERRE EST JOUÉE</translation>
    </message>
</context>
<context>
    <name>tarnovia::Players</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::ReportWindow</name>
    <message>
        <source>Tarnovia - Report</source>
        <translation>Tarnovia - Rapport</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>tarnovia::SaveDialog</name>
    <message>
        <source>Tarnovia - Save Game</source>
        <translation>Tarnovia - Enregistrer la partie</translation>
    </message>
    <message>
        <source>Enter a name for the saved game:</source>
        <translation>Entrez un nom pour la partie :</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>tarnovia::SavedGame</name>
    <message>
        <source>Line %1: a whole number was expected.</source>
        <translation>Ligne %1 : un nombre entier était attendu.</translation>
    </message>
    <message>
        <source>Line %1: the number is out of range.</source>
        <translation>Ligne %1 : le nombre est hors limites.</translation>
    </message>
    <message>
        <source>Line %1: True or False was expected.</source>
        <translation>Ligne %1 : True ou False était attendu.</translation>
    </message>
    <message>
        <source>The number of players must be 2 to 5.</source>
        <translation>Le nombre de joueurs doit être compris entre 2 et 5.</translation>
    </message>
    <message>
        <source>Line %1: there is more after the last value.</source>
        <translation>Ligne %1 : il reste du texte après la dernière valeur.</translation>
    </message>
    <message>
        <source>The file ends too early, at line %1.</source>
        <translation>Le fichier s&apos;arrête trop tôt, à la ligne %1.</translation>
    </message>
    <message>
        <source>Territory %1</source>
        <translation>Territoire %1</translation>
    </message>
    <message>
        <source>%1 has an upgrade level outside 0 to 3.</source>
        <translation>%1 a un niveau d&apos;amélioration hors de 0 à 3.</translation>
    </message>
    <message>
        <source>%1 has a negative count of moves, attacks or debts.</source>
        <translation>%1 a un nombre négatif de mouvements, d&apos;attaques ou de dettes.</translation>
    </message>
    <message>
        <source>%1 belongs to a player who is not in the game.</source>
        <translation>%1 appartient à un joueur absent de la partie.</translation>
    </message>
    <message>
        <source>%1: its owner and its occupied mark disagree.</source>
        <translation>%1 : son propriétaire et sa marque d&apos;occupation se contredisent.</translation>
    </message>
    <message>
        <source>%1 has a negative number of troops or tanks.</source>
        <translation>%1 a un nombre négatif de troupes ou de chars.</translation>
    </message>
    <message>
        <source>%1 has no owner but holds units or buildings.</source>
        <translation>%1 n&apos;a pas de propriétaire mais contient des unités ou des bâtiments.</translation>
    </message>
    <message>
        <source>%1: its owner and the players&apos; lists of territories disagree.</source>
        <translation>%1 : son propriétaire et les listes de territoires des joueurs se contredisent.</translation>
    </message>
    <message>
        <source>%1 is out of the game but still owns territory.</source>
        <translation>%1 est éliminé mais possède encore des territoires.</translation>
    </message>
    <message>
        <source>The count of players out of the game is wrong.</source>
        <translation>Le nombre de joueurs éliminés est faux.</translation>
    </message>
    <message>
        <source>The player to move is not a human player still in the game.</source>
        <translation>Le joueur dont c&apos;est le tour n&apos;est pas un humain encore en jeu.</translation>
    </message>
    <message>
        <source>The file is too large to be a saved game.</source>
        <translation>Le fichier est trop gros pour être une partie enregistrée.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Saves</name>
    <message>
        <source>Choose a different name and try again.</source>
        <translation>Choisissez un autre nom et réessayez.</translation>
    </message>
    <message>
        <source>A game name cannot begin with a dot.</source>
        <translation>Le nom d&apos;une partie ne peut pas commencer par un point.</translation>
    </message>
    <message>
        <source>A game name cannot hold \ / : * ? &quot; &lt; &gt; | or control characters.</source>
        <translation>Le nom d&apos;une partie ne peut contenir ni \ / : * ? &quot; &lt; &gt; | ni caractères de contrôle.</translation>
    </message>
    <message>
        <source>Enter an identifiable game name to open at a later time.</source>
        <translation>Entrez un nom reconnaissable pour retrouver la partie plus tard.</translation>
    </message>
    <message>
        <source>Saved game already exists...</source>
        <translation>Cette partie existe déjà...</translation>
    </message>
    <message>
        <source>Would you like to overwrite this file?</source>
        <translation>Voulez-vous remplacer ce fichier ?</translation>
    </message>
    <message>
        <source>Game not saved...</source>
        <translation>Partie non enregistrée...</translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; properly saved.</source>
        <translation>Partie « %1 » enregistrée.</translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; could not be saved.</source>
        <translation>La partie « %1 » n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the game %1?</source>
        <translation>Voulez-vous vraiment supprimer la partie %1 ?</translation>
    </message>
    <message>
        <source>The game %1 could not be deleted.</source>
        <translation>La partie %1 n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read.</source>
        <translation>La partie %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The saved game %1 is damaged and was not loaded.</source>
        <translation>La partie %1 est endommagée et n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Something that is not a saved game already has this name.</source>
        <translation>Ce nom est déjà pris par autre chose qu&apos;une partie enregistrée.</translation>
    </message>
    <message>
        <source>The game could not be saved automatically.</source>
        <translation>La partie n&apos;a pas pu être enregistrée automatiquement.</translation>
    </message>
    <message>
        <source>autosave - last turn.tns</source>
        <translation>sauvegarde auto - dernier tour.tns</translation>
    </message>
</context>
<context>
    <name>tarnovia::SelectWindow</name>
    <message>
        <source>Tarnovia - Territory Select</source>
        <translation>Tarnovia - Choix du territoire</translation>
    </message>
    <message>
        <source>Territory number (1-42):</source>
        <translation>Numéro du territoire (1-42) :</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation>Fermer cette fenêtre annulera votre nouvelle partie.</translation>
    </message>
    <message>
        <source>Press &apos;yes&apos; to exit or &apos;no&apos; to return.</source>
        <translation>Cliquez sur « Oui » pour quitter ou sur « Non » pour revenir.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Selection</name>
    <message>
        <source>%1, %2, has been chosen to select first.</source>
        <translation>%1, %2, choisit en premier.</translation>
    </message>
    <message>
        <source>%1, %2, select again.</source>
        <translation>%1, %2, choisissez à nouveau.</translation>
    </message>
    <message>
        <source>Invalid territory selection.</source>
        <translation>Choix de territoire invalide.</translation>
    </message>
    <message>
        <source>Territory already occupied.</source>
        <translation>Territoire déjà occupé.</translation>
    </message>
    <message>
        <source>%1 selected %2</source>
        <translation>%1 a choisi : %2.</translation>
    </message>
    <message>
        <source>%1, %2, select a territory.</source>
        <translation>%1, %2, choisissez un territoire.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Sell</name>
    <message>
        <source>To sell Tanks the territory must be owned by you.</source>
        <translation>Pour vendre des chars, le territoire doit vous appartenir.</translation>
    </message>
    <message>
        <source>To sell Troops the territory must be owned by you.</source>
        <translation>Pour vendre des troupes, le territoire doit vous appartenir.</translation>
    </message>
    <message>
        <source>You cannot sell more Tanks than you have in a territory.</source>
        <translation>Vous ne pouvez pas vendre plus de chars que vous n&apos;en avez sur un territoire.</translation>
    </message>
    <message>
        <source>You cannot sell more Troops than you have in a territory.</source>
        <translation>Vous ne pouvez pas vendre plus de troupes que vous n&apos;en avez sur un territoire.</translation>
    </message>
    <message>
        <source>You cannot sell more oil barrels than you have.</source>
        <translation>Vous ne pouvez pas vendre plus de barils que vous n&apos;en avez.</translation>
    </message>
    <message>
        <source>Tarnovia - Sell</source>
        <translation>Tarnovia - Vente</translation>
    </message>
    <message>
        <source>You sold %1 Troops for $%2 in %3.</source>
        <translation>%3 : %1 troupes vendues pour %2 $.</translation>
    </message>
    <message>
        <source>You sold %1 Tanks for $%2 in %3.</source>
        <translation>%3 : %1 chars vendus pour %2 $.</translation>
    </message>
    <message>
        <source>You sold %1 oil barrels for $%2.</source>
        <translation>Vous avez vendu %1 barils de pétrole pour %2 $.</translation>
    </message>
    <message>
        <source>        Total money gained: $%1</source>
        <translation>        Total gagné : %1 $</translation>
    </message>
    <message>
        <source>All players are dead, no one wins...</source>
        <translation>Tous les joueurs sont éliminés, personne ne gagne...</translation>
    </message>
    <message>
        <source>You may sell oil or Troops/Tanks in any of your territories.</source>
        <translation>Vous pouvez vendre pétrole, troupes et chars sur tous vos territoires.</translation>
    </message>
</context>
<context>
    <name>tarnovia::SellDialog</name>
    <message>
        <source>Tarnovia - Sell</source>
        <translation>Tarnovia - Vente</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vendre</translation>
    </message>
    <message>
        <source>Territory #:</source>
        <translation>Territoire n° :</translation>
    </message>
</context>
<context>
    <name>tarnovia::Status</name>
    <message>
        <source>Tarnovia - Player %1 status</source>
        <translation>Tarnovia - État du joueur %1</translation>
    </message>
    <message>
        <source>$%1</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Nuke awaiting use...</source>
        <translation>Bombe prête...</translation>
    </message>
    <message>
        <source>Developing nuke...</source>
        <translation>Bombe en cours...</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>+ $%1</source>
        <translation>+ %1 $</translation>
    </message>
    <message>
        <source>- $%1</source>
        <translation>- %1 $</translation>
    </message>
</context>
<context>
    <name>tarnovia::StatusWindow</name>
    <message>
        <source>Tarnovia - Status</source>
        <translation>Tarnovia - État</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Argent :</translation>
    </message>
    <message>
        <source>Oil Barrels:</source>
        <translation>Barils de pétrole :</translation>
    </message>
    <message>
        <source>Total Troops:</source>
        <translation>Troupes :</translation>
    </message>
    <message>
        <source>Total Tanks:</source>
        <translation>Chars :</translation>
    </message>
    <message>
        <source>Total Factories:</source>
        <translation>Usines :</translation>
    </message>
    <message>
        <source>Turns in Debt:</source>
        <translation>Tours endetté :</translation>
    </message>
    <message>
        <source>Economy Upgrade:</source>
        <translation>Niveau économie :</translation>
    </message>
    <message>
        <source>Warfare Upgrade:</source>
        <translation>Niveau militaire :</translation>
    </message>
    <message>
        <source>Nuclear Upgrade:</source>
        <translation>Niveau nucléaire :</translation>
    </message>
    <message>
        <source>Attacks/Moves left:</source>
        <translation>Attaques/mouvements :</translation>
    </message>
    <message>
        <source>Current Upkeep/Turn:</source>
        <translation>Entretien par tour :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tarnovia::Strike</name>
    <message>
        <source>The country number must be 1-42.</source>
        <translation>Le numéro du territoire doit être compris entre 1 et 42.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the country to nuke.</source>
        <translation>Entrez un numéro de 1 à 42 pour le territoire à bombarder.</translation>
    </message>
    <message>
        <source>Tarnovia - Nuclear Strike Results</source>
        <translation>Tarnovia - Résultat de la frappe nucléaire</translation>
    </message>
    <message>
        <source>Your nuclear attack upon %1 was successful.</source>
        <translation>Votre frappe nucléaire sur %1 a réussi.</translation>
    </message>
    <message>
        <source>Casualties for %1, %2:</source>
        <translation>Pertes de %1, %2 :</translation>
    </message>
    <message>
        <source>You have a nuclear bomb to use.</source>
        <translation>Vous avez une bombe atomique.</translation>
    </message>
    <message>
        <source>You do not have a nuclear bomb.</source>
        <translation>Vous n&apos;avez pas de bombe atomique.</translation>
    </message>
    <message>
        <source>You may not nuke an unoccupied territory.</source>
        <translation>Vous ne pouvez pas bombarder un territoire inoccupé.</translation>
    </message>
    <message>
        <source>You may not nuke your own territory.</source>
        <translation>Vous ne pouvez pas bombarder votre propre territoire.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Territories</name>
    <message>
        <source>Alaskan Territory</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>Vancouver Territory</source>
        <translation>Vancouver</translation>
    </message>
    <message>
        <source>Montreal Territory</source>
        <translation>Montréal</translation>
    </message>
    <message>
        <source>Quebec Territory</source>
        <translation>Québec</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Western USA</source>
        <translation>Ouest des États-Unis</translation>
    </message>
    <message>
        <source>Midwest USA</source>
        <translation>Midwest</translation>
    </message>
    <message>
        <source>Eastern USA</source>
        <translation>Est des États-Unis</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Central America</source>
        <translation>Amérique centrale</translation>
    </message>
    <message>
        <source>Caribbean</source>
        <translation>Caraïbes</translation>
    </message>
    <message>
        <source>Colombian Territory</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>Peruvian Territory</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Brazilian Territory</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Argentinian Territory</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Angleterre</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>French Territory</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Scandanavian Territory</source>
        <translation>Scandinavie</translation>
    </message>
    <message>
        <source>German Territory</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Polish Territory</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Turkish Territory</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Western Africa</source>
        <translation>Afrique de l&apos;Ouest</translation>
    </message>
    <message>
        <source>Northern Africa</source>
        <translation>Afrique du Nord</translation>
    </message>
    <message>
        <source>Middle Africa</source>
        <translation>Afrique centrale</translation>
    </message>
    <message>
        <source>Southern Africa</source>
        <translation>Afrique australe</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>Suadi Arabian Territory</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Northern Russia</source>
        <translation>Russie du Nord</translation>
    </message>
    <message>
        <source>Ukranian Territory</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Western Russia</source>
        <translation>Russie occidentale</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Moyen-Orient</translation>
    </message>
    <message>
        <source>Eastern Russia</source>
        <translation>Russie orientale</translation>
    </message>
    <message>
        <source>Manchurian Territory</source>
        <translation>Mandchourie</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Southern Asia</source>
        <translation>Asie du Sud</translation>
    </message>
    <message>
        <source>Indonesian Territory</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>New Guinean Territory</source>
        <translation>Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Western Australia</source>
        <translation>Australie occidentale</translation>
    </message>
    <message>
        <source>Eastern Australia</source>
        <translation>Australie orientale</translation>
    </message>
</context>
<context>
    <name>tarnovia::TitleScreen</name>
    <message>
        <source>Tarnovia - World 2003</source>
        <translation>Tarnovia - Monde 2003</translation>
    </message>
    <message>
        <source>Compiled 8/17/03 v2.03 </source>
        <translation>Compilé le 17/08/03 v2.03</translation>
    </message>
    <message>
        <source>Contact: play@tarnovia.tn</source>
        <translation>Contact : play@tarnovia.tn</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>tarnovia::Trade</name>
    <message>
        <source>To buy Tanks you need a valid territory number (1-42).</source>
        <translation>Pour acheter des chars, il faut un numéro de territoire valable (1-42).</translation>
    </message>
    <message>
        <source>To buy Troops you need a valid territory number (1-42).</source>
        <translation>Pour acheter des troupes, il faut un numéro de territoire valable (1-42).</translation>
    </message>
    <message>
        <source>To sell Tanks you need a valid territory number (1-42).</source>
        <translation>Pour vendre des chars, il faut un numéro de territoire valable (1-42).</translation>
    </message>
    <message>
        <source>To sell Troops you need a valid territory number (1-42).</source>
        <translation>Pour vendre des troupes, il faut un numéro de territoire valable (1-42).</translation>
    </message>
    <message>
        <source>The data you entered will not make a transaction.</source>
        <translation>Ces données ne donnent aucune transaction.</translation>
    </message>
    <message>
        <source>No transaction was made.</source>
        <translation>Aucune transaction n&apos;a été faite.</translation>
    </message>
    <message>
        <source>Details on current transaction:</source>
        <translation>Détail de la transaction :</translation>
    </message>
    <message>
        <source>Number of Tanks($%1):</source>
        <translation>Chars (%1 $) :</translation>
    </message>
    <message>
        <source>Number of Troops($%1):</source>
        <translation>Troupes (%1 $) :</translation>
    </message>
    <message>
        <source>Barrels of Oil($1/%1):</source>
        <translation>Barils (1 $ les %1) :</translation>
    </message>
</context>
<context>
    <name>tarnovia::Transport</name>
    <message>
        <source>You entered invalid transport data...</source>
        <translation>Les données du transport ne sont pas valables...</translation>
    </message>
    <message>
        <source>Check the validity of your move and try again.</source>
        <translation>Vérifiez votre mouvement et réessayez.</translation>
    </message>
    <message>
        <source>You have 2 moves left this turn.</source>
        <translation>Encore 2 mouvements ce tour-ci.</translation>
    </message>
    <message>
        <source>You have 1 move left this turn.</source>
        <translation>Encore 1 mouvement ce tour-ci.</translation>
    </message>
    <message>
        <source>You have 0 moves left this turn.</source>
        <translation>Plus aucun mouvement ce tour-ci.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the territory with the starting units.</source>
        <translation>Entrez un numéro de 1 à 42 pour le territoire de départ.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the destination territory.</source>
        <translation>Entrez un numéro de 1 à 42 pour le territoire d&apos;arrivée.</translation>
    </message>
    <message>
        <source>Enter a number for either troops or tanks.</source>
        <translation>Entrez un nombre de troupes ou de chars.</translation>
    </message>
    <message>
        <source>You cannot move more troops than you have.</source>
        <translation>Vous ne pouvez pas déplacer plus de troupes que vous n&apos;en avez.</translation>
    </message>
    <message>
        <source>You cannot move more tanks than you have.</source>
        <translation>Vous ne pouvez pas déplacer plus de chars que vous n&apos;en avez.</translation>
    </message>
    <message>
        <source>You cannot move negative troops.</source>
        <translation>Impossible de déplacer des troupes négatives.</translation>
    </message>
    <message>
        <source>You cannot move negative tanks.</source>
        <translation>Impossible de déplacer des chars négatifs.</translation>
    </message>
    <message>
        <source>Move to %1 was successful.</source>
        <translation>Le déplacement vers %1 a réussi.</translation>
    </message>
</context>
<context>
    <name>tarnovia::TransportDialog</name>
    <message>
        <source>Tarnovia - Transport</source>
        <translation>Tarnovia - Transport</translation>
    </message>
    <message>
        <source>Move Tanks/Troops:</source>
        <translation>Déplacer chars/troupes :</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Original territory #:</source>
        <translation>Territoire de départ n° :</translation>
    </message>
    <message>
        <source>Resulting territory #:</source>
        <translation>Territoire d&apos;arrivée n° :</translation>
    </message>
</context>
<context>
    <name>tarnovia::Turn</name>
    <message>
        <source>Tarnovia - %1&apos;s turn</source>
        <translation>Tarnovia - Au tour de %1</translation>
    </message>
    <message>
        <source>%1, %2, you win the game!</source>
        <translation>%1, %2, vous gagnez la partie !</translation>
    </message>
    <message>
        <source>Tarnovia - %1 wins</source>
        <translation>Tarnovia - %1 gagne</translation>
    </message>
</context>
<context>
    <name>tarnovia::Upgrade</name>
    <message>
        <source>Current Economy upgrade: %1</source>
        <translation>Niveau économie actuel : %1</translation>
    </message>
    <message>
        <source>Level %1 Economy upgrade complete.</source>
        <translation>Économie passée au niveau %1.</translation>
    </message>
    <message>
        <source>Current Warfare upgrade: %1</source>
        <translation>Niveau militaire actuel : %1</translation>
    </message>
    <message>
        <source>Level %1 Warfare upgrade complete.</source>
        <translation>Armée passée au niveau %1.</translation>
    </message>
    <message>
        <source>Current Nuclear upgrade: %1</source>
        <translation>Niveau nucléaire actuel : %1</translation>
    </message>
    <message>
        <source>Level %1 Nuclear upgrade complete.</source>
        <translation>Nucléaire passé au niveau %1.</translation>
    </message>
    <message>
        <source>You do not have enough money.</source>
        <translation>Vous n&apos;avez pas assez d&apos;argent.</translation>
    </message>
    <message>
        <source>Next upgrade cost: $%1</source>
        <translation>Niveau suivant : %1 $</translation>
    </message>
    <message>
        <source>Next upgrade cost: $max</source>
        <translation>Niveau suivant : maximum atteint</translation>
    </message>
    <message>
        <source>You do not have enough money for this upgrade.</source>
        <translation>Vous n&apos;avez pas assez d&apos;argent pour cette amélioration.</translation>
    </message>
    <message>
        <source>Building a factory requires a valid territory number (1-42).</source>
        <translation>Pour construire une usine, il faut un numéro de territoire valable (1-42).</translation>
    </message>
    <message>
        <source>A factory requires $%1.</source>
        <translation>Une usine coûte %1 $.</translation>
    </message>
    <message>
        <source>The territory must be owned by you<byte value="xd"/>and not already have a factory.</source>
        <translation>Le territoire doit vous appartenir<byte value="xd"/>et ne pas avoir déjà d&apos;usine.</translation>
    </message>
    <message>
        <source>Factory built in %1.</source>
        <translation>Usine construite : %1.</translation>
    </message>
    <message>
        <source>Building defense requires a valid territory number (1-42).</source>
        <translation>Pour construire une défense, il faut un numéro de territoire valable (1-42).</translation>
    </message>
    <message>
        <source>Defense requires $%1.</source>
        <translation>Une défense coûte %1 $.</translation>
    </message>
    <message>
        <source>The territory must be owned by you<byte value="xd"/>and not already have defense.</source>
        <translation>Le territoire doit vous appartenir<byte value="xd"/>et ne pas avoir déjà de défense.</translation>
    </message>
    <message>
        <source>Defense built in %1.</source>
        <translation>Défense construite : %1.</translation>
    </message>
</context>
<context>
    <name>tarnovia::UpgradeDialog</name>
    <message>
        <source>Tarnovia - Upgrade</source>
        <translation>Tarnovia - Améliorations</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Build Factory</source>
        <translation>Bâtir une usine</translation>
    </message>
    <message>
        <source>Build Defense</source>
        <translation>Fortifier</translation>
    </message>
    <message>
        <source>Territory #:</source>
        <translation>Territoire n° :</translation>
    </message>
    <message>
        <source>$%1</source>
        <translation>%1 $</translation>
    </message>
</context>
<context>
    <name>tarnovia::Upkeep</name>
    <message>
        <source>Tarnovia - Upkeep</source>
        <translation>Tarnovia - Entretien</translation>
    </message>
    <message>
        <source>Upkeep status for %1, %2.</source>
        <translation>Entretien pour %1, %2.</translation>
    </message>
    <message>
        <source>Upkeep for Troops and Factories: $%1</source>
        <translation>Entretien des troupes et usines : %1 $</translation>
    </message>
    <message>
        <source>Upkeep for Tanks: %1 barrels</source>
        <translation>Entretien des chars : %1 barils</translation>
    </message>
    <message>
        <source>Money collected from territories: $%1</source>
        <translation>Revenus des territoires : %1 $</translation>
    </message>
    <message>
        <source>Remaining money after expenses: $%1</source>
        <translation>Reste après dépenses : %1 $</translation>
    </message>
    <message>
        <source>Your nuclear development team has researched a nuclear bomb.</source>
        <translation>Vos chercheurs ont mis au point une bombe atomique.</translation>
    </message>
    <message>
        <source>Your economy is in debt- economic unrest spreads through your land.</source>
        <translation>Votre économie est endettée - l&apos;agitation gagne votre pays.</translation>
    </message>
    <message>
        <source>Your territories collapse due to prolonged periods of lack of funds.</source>
        <translation>Vos territoires s&apos;effondrent après un trop long manque d&apos;argent.</translation>
    </message>
</context>
</TS>
