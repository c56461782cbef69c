<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe samt den Optionen von Qt an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Chronicle</source>
        <translation>Chronik</translation>
    </message>
    <message>
        <source>The chronicle of this game: its log and charts (%1)</source>
        <translation>Die Chronik dieses Spiels: Verlauf und Diagramme (%1)</translation>
    </message>
    <message>
        <source>Click to see the chronicle of the game</source>
        <translation>Klicken, um die Chronik des Spiels zu sehen</translation>
    </message>
</context>
<context>
    <name>tarnovia::ActionDialog</name>
    <message>
        <source>Number of Troops:</source>
        <translation>Anzahl Truppen:</translation>
    </message>
    <message>
        <source>Number of Tanks:</source>
        <translation>Anzahl Panzer:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Attack</name>
    <message>
        <source>You entered invalid attack data...</source>
        <translation>Deine Angriffsdaten sind ungültig...</translation>
    </message>
    <message>
        <source>Check the validity of your attack and try again.</source>
        <translation>Prüfe deinen Angriff und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the attacking territory.</source>
        <translation>Gib für das angreifende Gebiet eine Zahl von 1-42 ein.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the defending territory.</source>
        <translation>Gib für das verteidigende Gebiet eine Zahl von 1-42 ein.</translation>
    </message>
    <message>
        <source>Enter a number for either troops or tanks.</source>
        <translation>Gib eine Zahl für Truppen oder Panzer ein.</translation>
    </message>
    <message>
        <source>You are attacking with more troops than you have.</source>
        <translation>Du greifst mit mehr Truppen an, als du hast.</translation>
    </message>
    <message>
        <source>You are attacking with more tanks than you have.</source>
        <translation>Du greifst mit mehr Panzern an, als du hast.</translation>
    </message>
    <message>
        <source>You cannot attack with negative troops.</source>
        <translation>Mit negativen Truppen kannst du nicht angreifen.</translation>
    </message>
    <message>
        <source>You cannot attack with negative tanks.</source>
        <translation>Mit negativen Panzern kannst du nicht angreifen.</translation>
    </message>
    <message>
        <source>Tarnovia - Battle Results</source>
        <translation>Tarnovia - Schlachtbericht</translation>
    </message>
    <message>
        <source>The battle was successful... you now have control of %1.</source>
        <translation>Die Schlacht ist gewonnen... %1 gehört jetzt dir.</translation>
    </message>
    <message>
        <source>The battle was unsuccessful... the enemy held off your attack.</source>
        <translation>Die Schlacht ist verloren... der Feind hat deinen Angriff abgewehrt.</translation>
    </message>
    <message>
        <source>Casualties for attacker (%1, %2):</source>
        <translation>Verluste des Angreifers (%1, %2):</translation>
    </message>
    <message>
        <source>Casualties for defender (%1, %2):</source>
        <translation>Verluste des Verteidigers (%1, %2):</translation>
    </message>
    <message>
        <source>You have 2 attacks left this turn.</source>
        <translation>Noch 2 Angriffe in dieser Runde.</translation>
    </message>
    <message>
        <source>You have 1 attack left this turn.</source>
        <translation>Noch 1 Angriff in dieser Runde.</translation>
    </message>
    <message>
        <source>You have 0 attacks left this turn.</source>
        <translation>Kein Angriff mehr in dieser Runde.</translation>
    </message>
</context>
<context>
    <name>tarnovia::AttackDialog</name>
    <message>
        <source>Tarnovia - Attack</source>
        <translation>Tarnovia - Angriff</translation>
    </message>
    <message>
        <source>Normal Attack:</source>
        <translation>Normaler Angriff:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angreifen</translation>
    </message>
    <message>
        <source>Attacking territory #:</source>
        <translation>Angreifendes Gebiet Nr.:</translation>
    </message>
    <message>
        <source>Defending territory #:</source>
        <translation>Angegriffenes Gebiet Nr.:</translation>
    </message>
    <message>
        <source>Nuclear Attack:</source>
        <translation>Atomangriff:</translation>
    </message>
    <message>
        <source>Launch Nuke</source>
        <translation>Atombombe zünden</translation>
    </message>
    <message>
        <source>Territory # to nuke:</source>
        <translation>Ziel Gebiet Nr.:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Battle</name>
    <message>
        <source>        Troops: %1</source>
        <translation>        Truppen: %1</translation>
    </message>
    <message>
        <source>        Tanks: %1</source>
        <translation>        Panzer: %1</translation>
    </message>
    <message>
        <source>%1 is now dead.</source>
        <translation>%1 ist ausgeschieden.</translation>
    </message>
    <message>
        <source>You have killed yourself... you have no troops or tanks remaining.</source>
        <translation>Du hast dich selbst vernichtet... dir bleiben weder Truppen noch Panzer.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Buy</name>
    <message>
        <source>To buy Tanks the territory must have a factory and be owned by you.</source>
        <translation>Um Panzer zu kaufen, muss das Gebiet dir gehören und eine Fabrik haben.</translation>
    </message>
    <message>
        <source>To buy Troops the territory must have a factory and be owned by you.</source>
        <translation>Um Truppen zu kaufen, muss das Gebiet dir gehören und eine Fabrik haben.</translation>
    </message>
    <message>
        <source>You have $%1 to spend.</source>
        <translation>Du hast $%1 zum Ausgeben.</translation>
    </message>
    <message>
        <source>The cost of what you are buying exceeds your amount of money.</source>
        <translation>Dein Einkauf kostet mehr Geld, als du hast.</translation>
    </message>
    <message>
        <source>You need $%1 more to complete that transaction.</source>
        <translation>Dir fehlen $%1 für diesen Kauf.</translation>
    </message>
    <message>
        <source>Tarnovia - Buy</source>
        <translation>Tarnovia - Kaufen</translation>
    </message>
    <message>
        <source>You bought %1 Troops for $%2 in %3.</source>
        <translation>%3: %1 Truppen für $%2 gekauft.</translation>
    </message>
    <message>
        <source>You bought %1 Tanks for $%2 in %3.</source>
        <translation>%3: %1 Panzer für $%2 gekauft.</translation>
    </message>
    <message>
        <source>You bought %1 oil barrels for $%2.</source>
        <translation>Du hast %1 Ölfässer für $%2 gekauft.</translation>
    </message>
    <message>
        <source>        Total spent: $%1</source>
        <translation>        Ausgegeben: $%1</translation>
    </message>
</context>
<context>
    <name>tarnovia::BuyDialog</name>
    <message>
        <source>Tarnovia - Buy</source>
        <translation>Tarnovia - Kaufen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Territory # with Factory:</source>
        <translation>Gebiet Nr. mit Fabrik:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Chronicle</name>
    <message>
        <source>The earlier story of this game is not available; the chronicle starts here.</source>
        <translation>Die frühere Geschichte dieses Spiels fehlt; die Chronik beginnt hier.</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Unterhalt</translation>
    </message>
    <message>
        <source>Purchases and sales</source>
        <translation>Käufe und Verkäufe</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Verlegungen</translation>
    </message>
    <message>
        <source>Battles and strikes</source>
        <translation>Schlachten und Atomschläge</translation>
    </message>
    <message>
        <source>Computer turns</source>
        <translation>Züge der Computer</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::ChronicleWindow</name>
    <message>
        <source>Tarnovia - Chronicle</source>
        <translation>Tarnovia - Chronik</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Export Figures</source>
        <translation>CSV-Export</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Text-Export</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Log of the game</source>
        <translation>Verlauf des Spiels</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Territories held</source>
        <translation>Gebiete im Besitz</translation>
    </message>
    <message>
        <source>Forces on the map</source>
        <translation>Streitkräfte auf der Karte</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>The charts cannot be drawn here: %1</source>
        <translation>Die Diagramme können hier nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>Forces on the map (troops and tanks)</source>
        <translation>Streitkräfte auf der Karte (Truppen und Panzer)</translation>
    </message>
    <message>
        <source>%1 %2 in round %3</source>
        <translation>%1 %2 in Runde %3</translation>
    </message>
    <message>
        <source>Export the chart figures</source>
        <translation>Die Zahlen der Diagramme exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export the log</source>
        <translation>Den Verlauf exportieren</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::CommandLine</name>
    <message>
        <source>Play in this language (%1) instead of the system&apos;s.</source>
        <translation>In dieser Sprache (%1) statt der des Systems spielen.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>What the value of --lang is called in the help.</extracomment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Try &apos;tarnovia --help&apos; for the options.</source>
        <translation>„tarnovia --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Tarnovia, a turn-based strategy game of world conquest for two to five players.</source>
        <translation>Tarnovia, ein rundenbasiertes Strategiespiel um die Weltherrschaft für zwei bis fünf Spieler.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Computer</name>
    <message>
        <source>%1 lost %2/%3 troops/tanks, and defender lost %4/%5 troops/tanks.</source>
        <translation>%1 verlor %2/%3 Truppen/Panzer, der Verteidiger %4/%5 Truppen/Panzer.</translation>
    </message>
    <message>
        <source>Attack on %1, %2, was successful.</source>
        <translation>Angriff auf %1 (%2) war erfolgreich.</translation>
    </message>
    <message>
        <source>Attack on %1, %2, was held off.</source>
        <translation>Angriff auf %1 (%2) wurde abgewehrt.</translation>
    </message>
    <message>
        <source>Moved forces into %1.</source>
        <translation>Truppen verlegt: %1.</translation>
    </message>
    <message>
        <source>Computer player %1&apos;s status</source>
        <translation>Lage von Computerspieler %1</translation>
    </message>
    <message>
        <source>The computer did the following:</source>
        <translation>Der Computer hat Folgendes getan:</translation>
    </message>
    <message>
        <source>%1, %2, wins the game!</source>
        <translation>%1, %2, gewinnt das Spiel!</translation>
    </message>
    <message>
        <source>%1, %2&apos;s, %3 was nuked and lost %4 troops and %5 tanks.</source>
        <translation>%3 von %1, %2, wurde bombardiert und verlor %4 Truppen und %5 Panzer.</translation>
    </message>
</context>
<context>
    <name>tarnovia::LoadDialog</name>
    <message>
        <source>Tarnovia - Load Game</source>
        <translation>Tarnovia - Spiel laden</translation>
    </message>
    <message>
        <source>Select a saved game from the list below:</source>
        <translation>Wähle ein gespeichertes Spiel aus der Liste:</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Delete Game</source>
        <translation>Spiel löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tarnovia::MainMapWindow</name>
    <message>
        <source>C&amp;hronicle</source>
        <translation>&amp;Chronik</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Kaufen</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Verkaufen</translation>
    </message>
    <message>
        <source>T&amp;ransport</source>
        <translation>&amp;Transport</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Angriff</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>A&amp;usbau</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Status</translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation>Zug &amp;beenden</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Closing this game window will end the game.</source>
        <translation>Wenn du dieses Fenster schließt, endet das Spiel.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Willst du wirklich fortfahren?</translation>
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
        <translation>Besitzer: %1</translation>
    </message>
    <message>
        <source>Troops/tanks: %1/%2</source>
        <translation>Truppen/Panzer: %1/%2</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabrik</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>Unoccupied</source>
        <translation>Unbesetzt</translation>
    </message>
    <message>
        <source>Oil field</source>
        <translation>Ölfeld</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGame</name>
    <message>
        <source>Enter a name for %1.</source>
        <translation>Gib einen Namen für %1 ein.</translation>
    </message>
    <message>
        <source>Select the number of players for the game:</source>
        <translation>Wähle die Zahl der Spieler:</translation>
    </message>
    <message>
        <source>Enter the players&apos; names:</source>
        <translation>Gib die Namen der Spieler ein:</translation>
    </message>
    <message>
        <source>You must have at least one human player.</source>
        <translation>Mindestens ein Spieler muss ein Mensch sein.</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>The name that makes a player the computer, in small letters.</extracomment>
        <translation>computer</translation>
    </message>
    <message>
        <source>comp</source>
        <extracomment>The short form of the name that makes a player the computer, in small letters.</extracomment>
        <translation>comp</translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGameWindow</name>
    <message>
        <source>Tarnovia - New Game</source>
        <translation>Tarnovia - Neues Spiel</translation>
    </message>
    <message>
        <source>%1 Players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>Player %1&apos;s name:</source>
        <translation>Name von Spieler %1:</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Computer player %1</source>
        <translation>Computerspieler %1</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation>Wenn du dieses Fenster schließt, wird dein neues Spiel abgebrochen.</translation>
    </message>
    <message>
        <source>Press &apos;Yes&apos; to exit or &apos;No&apos; to return.</source>
        <translation>Drücke „Ja“ zum Beenden oder „Nein“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Typed into the name box by the computer button; the game knows it as a computer&apos;s name.</extracomment>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>tarnovia::Pictures</name>
    <message>
        <source>NORTH
ATLANTIC</source>
        <translation>NORD-
ATLANTIK</translation>
    </message>
    <message>
        <source>SOUTH
ATLANTIC</source>
        <translation>SÜD-
ATLANTIK</translation>
    </message>
    <message>
        <source>NORTH
PACIFIC</source>
        <translation>NORD-
PAZIFIK</translation>
    </message>
    <message>
        <source>PACIFIC
OCEAN</source>
        <translation>PAZIFISCHER
OZEAN</translation>
    </message>
    <message>
        <source>INDIAN
OCEAN</source>
        <translation>INDISCHER
OZEAN</translation>
    </message>
    <message>
        <source>SOUTHERN  OCEAN</source>
        <translation>SÜDPOLARMEER</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The compass&apos;s north.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>THE WORLD AT WAR</source>
        <translation>DIE WELT IM KRIEG</translation>
    </message>
    <message>
        <source>MAP OF THE</source>
        <translation>KARTE VON</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIELENDE</translation>
    </message>
    <message>
        <source>THE WAR IS DECIDED</source>
        <translation>DER KRIEG IST ENTSCHIEDEN</translation>
    </message>
</context>
<context>
    <name>tarnovia::Players</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::ReportWindow</name>
    <message>
        <source>Tarnovia - Report</source>
        <translation>Tarnovia - Bericht</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>tarnovia::SaveDialog</name>
    <message>
        <source>Tarnovia - Save Game</source>
        <translation>Tarnovia - Spiel speichern</translation>
    </message>
    <message>
        <source>Enter a name for the saved game:</source>
        <translation>Gib einen Namen für den Spielstand ein:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tarnovia::SavedGame</name>
    <message>
        <source>Line %1: a whole number was expected.</source>
        <translation>Zeile %1: Hier gehört eine ganze Zahl hin.</translation>
    </message>
    <message>
        <source>Line %1: the number is out of range.</source>
        <translation>Zeile %1: Die Zahl liegt außerhalb des erlaubten Bereichs.</translation>
    </message>
    <message>
        <source>Line %1: True or False was expected.</source>
        <translation>Zeile %1: Hier gehört True oder False hin.</translation>
    </message>
    <message>
        <source>The number of players must be 2 to 5.</source>
        <translation>Es müssen 2 bis 5 Spieler sein.</translation>
    </message>
    <message>
        <source>Line %1: there is more after the last value.</source>
        <translation>Zeile %1: Nach dem letzten Wert folgt noch etwas.</translation>
    </message>
    <message>
        <source>The file ends too early, at line %1.</source>
        <translation>Die Datei endet zu früh, in Zeile %1.</translation>
    </message>
    <message>
        <source>Territory %1</source>
        <translation>Gebiet %1</translation>
    </message>
    <message>
        <source>%1 has an upgrade level outside 0 to 3.</source>
        <translation>%1 hat eine Ausbaustufe außerhalb von 0 bis 3.</translation>
    </message>
    <message>
        <source>%1 has a negative count of moves, attacks or debts.</source>
        <translation>%1 hat negative Züge, Angriffe oder Schuldenrunden.</translation>
    </message>
    <message>
        <source>%1 belongs to a player who is not in the game.</source>
        <translation>%1 gehört einem Spieler, der nicht mitspielt.</translation>
    </message>
    <message>
        <source>%1: its owner and its occupied mark disagree.</source>
        <translation>%1: Besitzer und Besetzt-Markierung passen nicht zusammen.</translation>
    </message>
    <message>
        <source>%1 has a negative number of troops or tanks.</source>
        <translation>%1 hat eine negative Zahl an Truppen oder Panzern.</translation>
    </message>
    <message>
        <source>%1 has no owner but holds units or buildings.</source>
        <translation>%1 hat keinen Besitzer, aber Einheiten oder Gebäude.</translation>
    </message>
    <message>
        <source>%1: its owner and the players&apos; lists of territories disagree.</source>
        <translation>%1: Besitzer und Gebietslisten der Spieler passen nicht zusammen.</translation>
    </message>
    <message>
        <source>%1 is out of the game but still owns territory.</source>
        <translation>%1 ist ausgeschieden, besitzt aber noch Gebiete.</translation>
    </message>
    <message>
        <source>The count of players out of the game is wrong.</source>
        <translation>Die Zahl der ausgeschiedenen Spieler stimmt nicht.</translation>
    </message>
    <message>
        <source>The player to move is not a human player still in the game.</source>
        <translation>Der Spieler am Zug ist kein Mensch, der noch im Spiel ist.</translation>
    </message>
    <message>
        <source>The file is too large to be a saved game.</source>
        <translation>Die Datei ist zu groß für einen Spielstand.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Saves</name>
    <message>
        <source>Choose a different name and try again.</source>
        <translation>Wähle einen anderen Namen und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>A game name cannot begin with a dot.</source>
        <translation>Ein Spielname darf nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>A game name cannot hold \ / : * ? &quot; &lt; &gt; | or control characters.</source>
        <translation>Ein Spielname darf weder \ / : * ? &quot; &lt; &gt; | noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Enter an identifiable game name to open at a later time.</source>
        <translation>Gib einen Namen ein, an dem du das Spiel später wiedererkennst.</translation>
    </message>
    <message>
        <source>Saved game already exists...</source>
        <translation>Diesen Spielstand gibt es schon...</translation>
    </message>
    <message>
        <source>Would you like to overwrite this file?</source>
        <translation>Möchtest du die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Game not saved...</source>
        <translation>Spiel nicht gespeichert...</translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; properly saved.</source>
        <translation>Spiel „%1“ wurde gespeichert.</translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; could not be saved.</source>
        <translation>Spiel „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the game %1?</source>
        <translation>Willst du das Spiel %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>The game %1 could not be deleted.</source>
        <translation>Das Spiel %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read.</source>
        <translation>Der Spielstand %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The saved game %1 is damaged and was not loaded.</source>
        <translation>Der Spielstand %1 ist beschädigt und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Something that is not a saved game already has this name.</source>
        <translation>Unter diesem Namen liegt schon etwas, das kein Spielstand ist.</translation>
    </message>
    <message>
        <source>The game could not be saved automatically.</source>
        <translation>Das Spiel konnte nicht automatisch gespeichert werden.</translation>
    </message>
    <message>
        <source>autosave - last turn.tns</source>
        <translation>automatisch - letzte Runde.tns</translation>
    </message>
</context>
<context>
    <name>tarnovia::SelectWindow</name>
    <message>
        <source>Tarnovia - Territory Select</source>
        <translation>Tarnovia - Gebietswahl</translation>
    </message>
    <message>
        <source>Territory number (1-42):</source>
        <translation>Gebietsnummer (1-42):</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation>Wenn du dieses Fenster schließt, wird dein neues Spiel abgebrochen.</translation>
    </message>
    <message>
        <source>Press &apos;yes&apos; to exit or &apos;no&apos; to return.</source>
        <translation>Drücke „Ja“ zum Beenden oder „Nein“, um zurückzukehren.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Selection</name>
    <message>
        <source>%1, %2, has been chosen to select first.</source>
        <translation>%1, %2, darf als Erstes wählen.</translation>
    </message>
    <message>
        <source>%1, %2, select again.</source>
        <translation>%1, %2, wähle noch einmal.</translation>
    </message>
    <message>
        <source>Invalid territory selection.</source>
        <translation>Ungültige Gebietswahl.</translation>
    </message>
    <message>
        <source>Territory already occupied.</source>
        <translation>Das Gebiet ist schon besetzt.</translation>
    </message>
    <message>
        <source>%1 selected %2</source>
        <translation>%1 hat gewählt: %2.</translation>
    </message>
    <message>
        <source>%1, %2, select a territory.</source>
        <translation>%1, %2, wähle ein Gebiet.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Sell</name>
    <message>
        <source>To sell Tanks the territory must be owned by you.</source>
        <translation>Um Panzer zu verkaufen, muss das Gebiet dir gehören.</translation>
    </message>
    <message>
        <source>To sell Troops the territory must be owned by you.</source>
        <translation>Um Truppen zu verkaufen, muss das Gebiet dir gehören.</translation>
    </message>
    <message>
        <source>You cannot sell more Tanks than you have in a territory.</source>
        <translation>Du kannst nicht mehr Panzer verkaufen, als du in einem Gebiet hast.</translation>
    </message>
    <message>
        <source>You cannot sell more Troops than you have in a territory.</source>
        <translation>Du kannst nicht mehr Truppen verkaufen, als du in einem Gebiet hast.</translation>
    </message>
    <message>
        <source>You cannot sell more oil barrels than you have.</source>
        <translation>Du kannst nicht mehr Ölfässer verkaufen, als du hast.</translation>
    </message>
    <message>
        <source>Tarnovia - Sell</source>
        <translation>Tarnovia - Verkaufen</translation>
    </message>
    <message>
        <source>You sold %1 Troops for $%2 in %3.</source>
        <translation>%3: %1 Truppen für $%2 verkauft.</translation>
    </message>
    <message>
        <source>You sold %1 Tanks for $%2 in %3.</source>
        <translation>%3: %1 Panzer für $%2 verkauft.</translation>
    </message>
    <message>
        <source>You sold %1 oil barrels for $%2.</source>
        <translation>Du hast %1 Ölfässer für $%2 verkauft.</translation>
    </message>
    <message>
        <source>        Total money gained: $%1</source>
        <translation>        Eingenommen: $%1</translation>
    </message>
    <message>
        <source>All players are dead, no one wins...</source>
        <translation>Alle Spieler sind ausgeschieden, niemand gewinnt...</translation>
    </message>
    <message>
        <source>You may sell oil or Troops/Tanks in any of your territories.</source>
        <translation>Du kannst Öl oder Truppen/Panzer in jedem deiner Gebiete verkaufen.</translation>
    </message>
</context>
<context>
    <name>tarnovia::SellDialog</name>
    <message>
        <source>Tarnovia - Sell</source>
        <translation>Tarnovia - Verkaufen</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Territory #:</source>
        <translation>Gebiet Nr.:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Status</name>
    <message>
        <source>Tarnovia - Player %1 status</source>
        <translation>Tarnovia - Status von Spieler %1</translation>
    </message>
    <message>
        <source>$%1</source>
        <translation>$%1</translation>
    </message>
    <message>
        <source>Nuke awaiting use...</source>
        <translation>Bombe bereit...</translation>
    </message>
    <message>
        <source>Developing nuke...</source>
        <translation>Bombe in Arbeit...</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>+ $%1</source>
        <translation>+ $%1</translation>
    </message>
    <message>
        <source>- $%1</source>
        <translation>- $%1</translation>
    </message>
</context>
<context>
    <name>tarnovia::StatusWindow</name>
    <message>
        <source>Tarnovia - Status</source>
        <translation>Tarnovia - Status</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Oil Barrels:</source>
        <translation>Ölfässer:</translation>
    </message>
    <message>
        <source>Total Troops:</source>
        <translation>Truppen gesamt:</translation>
    </message>
    <message>
        <source>Total Tanks:</source>
        <translation>Panzer gesamt:</translation>
    </message>
    <message>
        <source>Total Factories:</source>
        <translation>Fabriken gesamt:</translation>
    </message>
    <message>
        <source>Turns in Debt:</source>
        <translation>Runden in Schulden:</translation>
    </message>
    <message>
        <source>Economy Upgrade:</source>
        <translation>Stufe Wirtschaft:</translation>
    </message>
    <message>
        <source>Warfare Upgrade:</source>
        <translation>Stufe Kriegsführung:</translation>
    </message>
    <message>
        <source>Nuclear Upgrade:</source>
        <translation>Stufe Atomwaffen:</translation>
    </message>
    <message>
        <source>Attacks/Moves left:</source>
        <translation>Angriffe/Züge übrig:</translation>
    </message>
    <message>
        <source>Current Upkeep/Turn:</source>
        <translation>Unterhalt je Runde:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tarnovia::Strike</name>
    <message>
        <source>The country number must be 1-42.</source>
        <translation>Die Gebietsnummer muss zwischen 1 und 42 liegen.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the country to nuke.</source>
        <translation>Gib für das Ziel der Atombombe eine Zahl von 1-42 ein.</translation>
    </message>
    <message>
        <source>Tarnovia - Nuclear Strike Results</source>
        <translation>Tarnovia - Bericht zum Atomschlag</translation>
    </message>
    <message>
        <source>Your nuclear attack upon %1 was successful.</source>
        <translation>Dein Atomschlag war erfolgreich: %1.</translation>
    </message>
    <message>
        <source>Casualties for %1, %2:</source>
        <translation>Verluste von %1, %2:</translation>
    </message>
    <message>
        <source>You have a nuclear bomb to use.</source>
        <translation>Du hast eine Atombombe.</translation>
    </message>
    <message>
        <source>You do not have a nuclear bomb.</source>
        <translation>Du hast keine Atombombe.</translation>
    </message>
    <message>
        <source>You may not nuke an unoccupied territory.</source>
        <translation>Ein unbesetztes Gebiet darfst du nicht bombardieren.</translation>
    </message>
    <message>
        <source>You may not nuke your own territory.</source>
        <translation>Dein eigenes Gebiet darfst du nicht bombardieren.</translation>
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
        <translation>Montreal</translation>
    </message>
    <message>
        <source>Quebec Territory</source>
        <translation>Quebec</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Western USA</source>
        <translation>West-USA</translation>
    </message>
    <message>
        <source>Midwest USA</source>
        <translation>Mittlerer Westen</translation>
    </message>
    <message>
        <source>Eastern USA</source>
        <translation>Ost-USA</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Central America</source>
        <translation>Mittelamerika</translation>
    </message>
    <message>
        <source>Caribbean</source>
        <translation>Karibik</translation>
    </message>
    <message>
        <source>Colombian Territory</source>
        <translation>Kolumbien</translation>
    </message>
    <message>
        <source>Peruvian Territory</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Brazilian Territory</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Argentinian Territory</source>
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>England</source>
        <translation>England</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>French Territory</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Scandanavian Territory</source>
        <translation>Skandinavien</translation>
    </message>
    <message>
        <source>German Territory</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Polish Territory</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Turkish Territory</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Western Africa</source>
        <translation>Westafrika</translation>
    </message>
    <message>
        <source>Northern Africa</source>
        <translation>Nordafrika</translation>
    </message>
    <message>
        <source>Middle Africa</source>
        <translation>Zentralafrika</translation>
    </message>
    <message>
        <source>Southern Africa</source>
        <translation>Südliches Afrika</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>Suadi Arabian Territory</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Northern Russia</source>
        <translation>Nordrussland</translation>
    </message>
    <message>
        <source>Ukranian Territory</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Western Russia</source>
        <translation>Westrussland</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Naher Osten</translation>
    </message>
    <message>
        <source>Eastern Russia</source>
        <translation>Ostrussland</translation>
    </message>
    <message>
        <source>Manchurian Territory</source>
        <translation>Mandschurei</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Southern Asia</source>
        <translation>Südasien</translation>
    </message>
    <message>
        <source>Indonesian Territory</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>New Guinean Territory</source>
        <translation>Neuguinea</translation>
    </message>
    <message>
        <source>Western Australia</source>
        <translation>Westaustralien</translation>
    </message>
    <message>
        <source>Eastern Australia</source>
        <translation>Ostaustralien</translation>
    </message>
</context>
<context>
    <name>tarnovia::TitleScreen</name>
    <message>
        <source>Tarnovia - World 2003</source>
        <translation>Tarnovia - Welt 2003</translation>
    </message>
    <message>
        <source>Compiled 8/17/03 v2.03 </source>
        <translation>Erstellt am 17.8.03 v2.03</translation>
    </message>
    <message>
        <source>Contact: play@tarnovia.tn</source>
        <translation>Kontakt: play@tarnovia.tn</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tarnovia::Trade</name>
    <message>
        <source>To buy Tanks you need a valid territory number (1-42).</source>
        <translation>Um Panzer zu kaufen, brauchst du eine gültige Gebietsnummer (1-42).</translation>
    </message>
    <message>
        <source>To buy Troops you need a valid territory number (1-42).</source>
        <translation>Um Truppen zu kaufen, brauchst du eine gültige Gebietsnummer (1-42).</translation>
    </message>
    <message>
        <source>To sell Tanks you need a valid territory number (1-42).</source>
        <translation>Um Panzer zu verkaufen, brauchst du eine gültige Gebietsnummer (1-42).</translation>
    </message>
    <message>
        <source>To sell Troops you need a valid territory number (1-42).</source>
        <translation>Um Truppen zu verkaufen, brauchst du eine gültige Gebietsnummer (1-42).</translation>
    </message>
    <message>
        <source>The data you entered will not make a transaction.</source>
        <translation>Mit diesen Angaben kommt kein Handel zustande.</translation>
    </message>
    <message>
        <source>No transaction was made.</source>
        <translation>Es wurde nichts gehandelt.</translation>
    </message>
    <message>
        <source>Details on current transaction:</source>
        <translation>Einzelheiten zum Handel:</translation>
    </message>
    <message>
        <source>Number of Tanks($%1):</source>
        <translation>Panzer ($%1):</translation>
    </message>
    <message>
        <source>Number of Troops($%1):</source>
        <translation>Truppen ($%1):</translation>
    </message>
    <message>
        <source>Barrels of Oil($1/%1):</source>
        <translation>Ölfässer ($1/%1):</translation>
    </message>
</context>
<context>
    <name>tarnovia::Transport</name>
    <message>
        <source>You entered invalid transport data...</source>
        <translation>Deine Transportdaten sind ungültig...</translation>
    </message>
    <message>
        <source>Check the validity of your move and try again.</source>
        <translation>Prüfe deinen Zug und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>You have 2 moves left this turn.</source>
        <translation>Noch 2 Züge in dieser Runde.</translation>
    </message>
    <message>
        <source>You have 1 move left this turn.</source>
        <translation>Noch 1 Zug in dieser Runde.</translation>
    </message>
    <message>
        <source>You have 0 moves left this turn.</source>
        <translation>Kein Zug mehr in dieser Runde.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the territory with the starting units.</source>
        <translation>Gib für das Gebiet mit den Einheiten eine Zahl von 1-42 ein.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the destination territory.</source>
        <translation>Gib für das Zielgebiet eine Zahl von 1-42 ein.</translation>
    </message>
    <message>
        <source>Enter a number for either troops or tanks.</source>
        <translation>Gib eine Zahl für Truppen oder Panzer ein.</translation>
    </message>
    <message>
        <source>You cannot move more troops than you have.</source>
        <translation>Du kannst nicht mehr Truppen verlegen, als du hast.</translation>
    </message>
    <message>
        <source>You cannot move more tanks than you have.</source>
        <translation>Du kannst nicht mehr Panzer verlegen, als du hast.</translation>
    </message>
    <message>
        <source>You cannot move negative troops.</source>
        <translation>Negative Truppen kannst du nicht verlegen.</translation>
    </message>
    <message>
        <source>You cannot move negative tanks.</source>
        <translation>Negative Panzer kannst du nicht verlegen.</translation>
    </message>
    <message>
        <source>Move to %1 was successful.</source>
        <translation>Verlegung erfolgreich: %1.</translation>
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
        <translation>Panzer/Truppen verlegen:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verlegen</translation>
    </message>
    <message>
        <source>Original territory #:</source>
        <translation>Von Gebiet Nr.:</translation>
    </message>
    <message>
        <source>Resulting territory #:</source>
        <translation>Nach Gebiet Nr.:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Turn</name>
    <message>
        <source>Tarnovia - %1&apos;s turn</source>
        <translation>Tarnovia - %1 ist am Zug</translation>
    </message>
    <message>
        <source>%1, %2, you win the game!</source>
        <translation>%1, %2, du gewinnst das Spiel!</translation>
    </message>
    <message>
        <source>Tarnovia - %1 wins</source>
        <translation>Tarnovia - %1 gewinnt</translation>
    </message>
</context>
<context>
    <name>tarnovia::Upgrade</name>
    <message>
        <source>Current Economy upgrade: %1</source>
        <translation>Stufe Wirtschaft: %1</translation>
    </message>
    <message>
        <source>Level %1 Economy upgrade complete.</source>
        <translation>Wirtschaft auf Stufe %1 ausgebaut.</translation>
    </message>
    <message>
        <source>Current Warfare upgrade: %1</source>
        <translation>Stufe Kriegsführung: %1</translation>
    </message>
    <message>
        <source>Level %1 Warfare upgrade complete.</source>
        <translation>Kriegsführung auf Stufe %1 ausgebaut.</translation>
    </message>
    <message>
        <source>Current Nuclear upgrade: %1</source>
        <translation>Stufe Atomwaffen: %1</translation>
    </message>
    <message>
        <source>Level %1 Nuclear upgrade complete.</source>
        <translation>Atomwaffen auf Stufe %1 ausgebaut.</translation>
    </message>
    <message>
        <source>You do not have enough money.</source>
        <translation>Dein Geld reicht nicht.</translation>
    </message>
    <message>
        <source>Next upgrade cost: $%1</source>
        <translation>Nächste Stufe kostet: $%1</translation>
    </message>
    <message>
        <source>Next upgrade cost: $max</source>
        <translation>Nächste Stufe: höchste erreicht</translation>
    </message>
    <message>
        <source>You do not have enough money for this upgrade.</source>
        <translation>Für diesen Ausbau reicht dein Geld nicht.</translation>
    </message>
    <message>
        <source>Building a factory requires a valid territory number (1-42).</source>
        <translation>Für eine Fabrik brauchst du eine gültige Gebietsnummer (1-42).</translation>
    </message>
    <message>
        <source>A factory requires $%1.</source>
        <translation>Eine Fabrik kostet $%1.</translation>
    </message>
    <message>
        <source>The territory must be owned by you<byte value="xd"/>and not already have a factory.</source>
        <translation>Das Gebiet muss dir gehören<byte value="xd"/>und darf noch keine Fabrik haben.</translation>
    </message>
    <message>
        <source>Factory built in %1.</source>
        <translation>Fabrik gebaut: %1.</translation>
    </message>
    <message>
        <source>Building defense requires a valid territory number (1-42).</source>
        <translation>Für eine Verteidigung brauchst du eine gültige Gebietsnummer (1-42).</translation>
    </message>
    <message>
        <source>Defense requires $%1.</source>
        <translation>Eine Verteidigung kostet $%1.</translation>
    </message>
    <message>
        <source>The territory must be owned by you<byte value="xd"/>and not already have defense.</source>
        <translation>Das Gebiet muss dir gehören<byte value="xd"/>und darf noch keine Verteidigung haben.</translation>
    </message>
    <message>
        <source>Defense built in %1.</source>
        <translation>Verteidigung gebaut: %1.</translation>
    </message>
</context>
<context>
    <name>tarnovia::UpgradeDialog</name>
    <message>
        <source>Tarnovia - Upgrade</source>
        <translation>Tarnovia - Ausbau</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Ausbauen</translation>
    </message>
    <message>
        <source>Build Factory</source>
        <translation>Fabrik bauen</translation>
    </message>
    <message>
        <source>Build Defense</source>
        <translation>Abwehr bauen</translation>
    </message>
    <message>
        <source>Territory #:</source>
        <translation>Gebiet Nr.:</translation>
    </message>
    <message>
        <source>$%1</source>
        <translation>$%1</translation>
    </message>
</context>
<context>
    <name>tarnovia::Upkeep</name>
    <message>
        <source>Tarnovia - Upkeep</source>
        <translation>Tarnovia - Unterhalt</translation>
    </message>
    <message>
        <source>Upkeep status for %1, %2.</source>
        <translation>Unterhalt für %1, %2.</translation>
    </message>
    <message>
        <source>Upkeep for Troops and Factories: $%1</source>
        <translation>Unterhalt für Truppen und Fabriken: $%1</translation>
    </message>
    <message>
        <source>Upkeep for Tanks: %1 barrels</source>
        <translation>Unterhalt für Panzer: %1 Fässer</translation>
    </message>
    <message>
        <source>Money collected from territories: $%1</source>
        <translation>Einnahmen aus den Gebieten: $%1</translation>
    </message>
    <message>
        <source>Remaining money after expenses: $%1</source>
        <translation>Nach Abzug der Kosten bleiben: $%1</translation>
    </message>
    <message>
        <source>Your nuclear development team has researched a nuclear bomb.</source>
        <translation>Deine Atomforscher haben eine Atombombe entwickelt.</translation>
    </message>
    <message>
        <source>Your economy is in debt- economic unrest spreads through your land.</source>
        <translation>Deine Wirtschaft ist verschuldet - Unruhe breitet sich in deinem Land aus.</translation>
    </message>
    <message>
        <source>Your territories collapse due to prolonged periods of lack of funds.</source>
        <translation>Deine Gebiete brechen zusammen, weil dir zu lange das Geld fehlte.</translation>
    </message>
</context>
</TS>
