<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tarnovia::LoadDialog</name>
    <message>
        <source>Tarnovia - Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a saved game from the list below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::MainMapWindow</name>
    <message>
        <source>C&amp;hronicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ransport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing this game window will end the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::MapView</name>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troops/tanks: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unoccupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::Messages</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGame</name>
    <message>
        <source>Enter a name for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the number of players for the game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the players&apos; names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one human player.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGameWindow</name>
    <message>
        <source>Tarnovia - New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;Yes&apos; to exit or &apos;No&apos; to return.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::Players</name>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::ReportWindow</name>
    <message>
        <source>Tarnovia - Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::SaveDialog</name>
    <message>
        <source>Tarnovia - Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the saved game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::SavedGame</name>
    <message>
        <source>Line %1: a whole number was expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the number is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: True or False was expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of players must be 2 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: there is more after the last value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends too early, at line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an upgrade level outside 0 to 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a negative count of moves, attacks or debts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to a player who is not in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its owner and its occupied mark disagree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a negative number of troops or tanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no owner but holds units or buildings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its owner and the players&apos; lists of territories disagree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of the game but still owns territory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count of players out of the game is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player to move is not a human player still in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a saved game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::Saves</name>
    <message>
        <source>Choose a different name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game name cannot begin with a dot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game name cannot hold \ / : * ? &quot; &lt; &gt; | or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an identifiable game name to open at a later time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved game already exists...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to overwrite this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game not saved...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; properly saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the game %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game %1 could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 is damaged and was not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::SelectWindow</name>
    <message>
        <source>Tarnovia - Territory Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory number (1-42):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;yes&apos; to exit or &apos;no&apos; to return.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::Selection</name>
    <message>
        <source>%1, %2, has been chosen to select first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, select again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid territory selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Territory already occupied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, select a territory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::Status</name>
    <message>
        <source>Tarnovia - Player %1 status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuke awaiting use...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developing nuke...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- $%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::StatusWindow</name>
    <message>
        <source>Tarnovia - Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil Barrels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Troops:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Tanks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Factories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns in Debt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy Upgrade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warfare Upgrade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuclear Upgrade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacks/Moves left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Upkeep/Turn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::TitleScreen</name>
    <message>
        <source>Tarnovia - World 2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled 8/17/03 v2.03 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: play@tarnovia.tn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnovia::Turn</name>
    <message>
        <source>Tarnovia - %1&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
