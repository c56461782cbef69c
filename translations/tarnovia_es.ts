<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda con las opciones de Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Chronicle</source>
        <translation>Crónica</translation>
    </message>
    <message>
        <source>The chronicle of this game: its log and charts (%1)</source>
        <translation>La crónica de esta partida: registro y gráficos (%1)</translation>
    </message>
    <message>
        <source>Click to see the chronicle of the game</source>
        <translation>Haz clic para ver la crónica de la partida</translation>
    </message>
</context>
<context>
    <name>tarnovia::ActionDialog</name>
    <message>
        <source>Number of Troops:</source>
        <translation>Número de tropas:</translation>
    </message>
    <message>
        <source>Number of Tanks:</source>
        <translation>Número de tanques:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Attack</name>
    <message>
        <source>You entered invalid attack data...</source>
        <translation>Los datos del ataque no son válidos...</translation>
    </message>
    <message>
        <source>Check the validity of your attack and try again.</source>
        <translation>Revisa tu ataque e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the attacking territory.</source>
        <translation>Escribe un número de 1 a 42 para el territorio atacante.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the defending territory.</source>
        <translation>Escribe un número de 1 a 42 para el territorio atacado.</translation>
    </message>
    <message>
        <source>Enter a number for either troops or tanks.</source>
        <translation>Escribe un número de tropas o de tanques.</translation>
    </message>
    <message>
        <source>You are attacking with more troops than you have.</source>
        <translation>Atacas con más tropas de las que tienes.</translation>
    </message>
    <message>
        <source>You are attacking with more tanks than you have.</source>
        <translation>Atacas con más tanques de los que tienes.</translation>
    </message>
    <message>
        <source>You cannot attack with negative troops.</source>
        <translation>No puedes atacar con tropas negativas.</translation>
    </message>
    <message>
        <source>You cannot attack with negative tanks.</source>
        <translation>No puedes atacar con tanques negativos.</translation>
    </message>
    <message>
        <source>Tarnovia - Battle Results</source>
        <translation>Tarnovia - Resultado de la batalla</translation>
    </message>
    <message>
        <source>The battle was successful... you now have control of %1.</source>
        <translation>Victoria... ahora controlas %1.</translation>
    </message>
    <message>
        <source>The battle was unsuccessful... the enemy held off your attack.</source>
        <translation>Derrota... el enemigo ha rechazado tu ataque.</translation>
    </message>
    <message>
        <source>Casualties for attacker (%1, %2):</source>
        <translation>Bajas del atacante (%1, %2):</translation>
    </message>
    <message>
        <source>Casualties for defender (%1, %2):</source>
        <translation>Bajas del defensor (%1, %2):</translation>
    </message>
    <message>
        <source>You have 2 attacks left this turn.</source>
        <translation>Te quedan 2 ataques en este turno.</translation>
    </message>
    <message>
        <source>You have 1 attack left this turn.</source>
        <translation>Te queda 1 ataque en este turno.</translation>
    </message>
    <message>
        <source>You have 0 attacks left this turn.</source>
        <translation>No te quedan ataques en este turno.</translation>
    </message>
</context>
<context>
    <name>tarnovia::AttackDialog</name>
    <message>
        <source>Tarnovia - Attack</source>
        <translation>Tarnovia - Ataque</translation>
    </message>
    <message>
        <source>Normal Attack:</source>
        <translation>Ataque normal:</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Atacar</translation>
    </message>
    <message>
        <source>Attacking territory #:</source>
        <translation>N.º territorio atacante:</translation>
    </message>
    <message>
        <source>Defending territory #:</source>
        <translation>N.º territorio atacado:</translation>
    </message>
    <message>
        <source>Nuclear Attack:</source>
        <translation>Ataque nuclear:</translation>
    </message>
    <message>
        <source>Launch Nuke</source>
        <translation>Lanzar la bomba</translation>
    </message>
    <message>
        <source>Territory # to nuke:</source>
        <translation>N.º territorio objetivo:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Battle</name>
    <message>
        <source>        Troops: %1</source>
        <translation>        Tropas: %1</translation>
    </message>
    <message>
        <source>        Tanks: %1</source>
        <translation>        Tanques: %1</translation>
    </message>
    <message>
        <source>%1 is now dead.</source>
        <translation>%1 ha sido eliminado.</translation>
    </message>
    <message>
        <source>You have killed yourself... you have no troops or tanks remaining.</source>
        <translation>Te has destruido a ti mismo... no te quedan tropas ni tanques.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Buy</name>
    <message>
        <source>To buy Tanks the territory must have a factory and be owned by you.</source>
        <translation>Para comprar tanques, el territorio debe ser tuyo y tener una fábrica.</translation>
    </message>
    <message>
        <source>To buy Troops the territory must have a factory and be owned by you.</source>
        <translation>Para comprar tropas, el territorio debe ser tuyo y tener una fábrica.</translation>
    </message>
    <message>
        <source>You have $%1 to spend.</source>
        <translation>Tienes %1 $ para gastar.</translation>
    </message>
    <message>
        <source>The cost of what you are buying exceeds your amount of money.</source>
        <translation>Lo que quieres comprar cuesta más del dinero que tienes.</translation>
    </message>
    <message>
        <source>You need $%1 more to complete that transaction.</source>
        <translation>Te faltan %1 $ para completar la compra.</translation>
    </message>
    <message>
        <source>Tarnovia - Buy</source>
        <translation>Tarnovia - Comprar</translation>
    </message>
    <message>
        <source>You bought %1 Troops for $%2 in %3.</source>
        <translation>Has comprado %1 tropas por %2 $ en %3.</translation>
    </message>
    <message>
        <source>You bought %1 Tanks for $%2 in %3.</source>
        <translation>Has comprado %1 tanques por %2 $ en %3.</translation>
    </message>
    <message>
        <source>You bought %1 oil barrels for $%2.</source>
        <translation>Has comprado %1 barriles de petróleo por %2 $.</translation>
    </message>
    <message>
        <source>        Total spent: $%1</source>
        <translation>        Total gastado: %1 $</translation>
    </message>
</context>
<context>
    <name>tarnovia::BuyDialog</name>
    <message>
        <source>Tarnovia - Buy</source>
        <translation>Tarnovia - Comprar</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Territory # with Factory:</source>
        <translation>N.º territorio con fábrica:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Chronicle</name>
    <message>
        <source>The earlier story of this game is not available; the chronicle starts here.</source>
        <translation>La historia anterior de esta partida no está disponible; la crónica empieza aquí.</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Purchases and sales</source>
        <translation>Compras y ventas</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Traslados</translation>
    </message>
    <message>
        <source>Battles and strikes</source>
        <translation>Batallas y ataques</translation>
    </message>
    <message>
        <source>Computer turns</source>
        <translation>Turnos del ordenador</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::ChronicleWindow</name>
    <message>
        <source>Tarnovia - Chronicle</source>
        <translation>Tarnovia - Crónica</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Export Figures</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>Exportar TXT</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Log of the game</source>
        <translation>Registro de la partida</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Territories held</source>
        <translation>Territorios en poder</translation>
    </message>
    <message>
        <source>Forces on the map</source>
        <translation>Fuerzas en el mapa</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Todos los jugadores</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>The charts cannot be drawn here: %1</source>
        <translation>Los gráficos no se pueden dibujar aquí: %1</translation>
    </message>
    <message>
        <source>Forces on the map (troops and tanks)</source>
        <translation>Fuerzas en el mapa (tropas y tanques)</translation>
    </message>
    <message>
        <source>%1 %2 in round %3</source>
        <translation>%1 %2 en la ronda %3</translation>
    </message>
    <message>
        <source>Export the chart figures</source>
        <translation>Exportar las cifras de los gráficos</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export the log</source>
        <translation>Exportar el registro</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::CommandLine</name>
    <message>
        <source>Play in this language (%1) instead of the system&apos;s.</source>
        <translation>Jugar en este idioma (%1) en lugar del del sistema.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>What the value of --lang is called in the help.</extracomment>
        <translation>código</translation>
    </message>
    <message>
        <source>Try &apos;tarnovia --help&apos; for the options.</source>
        <translation>Prueba «tarnovia --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>Tarnovia, a turn-based strategy game of world conquest for two to five players.</source>
        <translation>Tarnovia, un juego de estrategia por turnos para conquistar el mundo, de dos a cinco jugadores.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>tarnovia::Computer</name>
    <message>
        <source>%1 lost %2/%3 troops/tanks, and defender lost %4/%5 troops/tanks.</source>
        <translation>%1 perdió %2/%3 tropas/tanques y el defensor %4/%5 tropas/tanques.</translation>
    </message>
    <message>
        <source>Attack on %1, %2, was successful.</source>
        <translation>El ataque contra %1 (%2) ha tenido éxito.</translation>
    </message>
    <message>
        <source>Attack on %1, %2, was held off.</source>
        <translation>El ataque contra %1 (%2) ha sido rechazado.</translation>
    </message>
    <message>
        <source>Moved forces into %1.</source>
        <translation>Fuerzas trasladadas a %1.</translation>
    </message>
    <message>
        <source>Computer player %1&apos;s status</source>
        <translation>Estado del jugador ordenador %1</translation>
    </message>
    <message>
        <source>The computer did the following:</source>
        <translation>El ordenador ha hecho lo siguiente:</translation>
    </message>
    <message>
        <source>%1, %2, wins the game!</source>
        <translation>¡%1, %2, gana la partida!</translation>
    </message>
    <message>
        <source>%1, %2&apos;s, %3 was nuked and lost %4 troops and %5 tanks.</source>
        <translation>%3, de %1, %2, ha sido bombardeado y ha perdido %4 tropas y %5 tanques.</translation>
    </message>
</context>
<context>
    <name>tarnovia::LoadDialog</name>
    <message>
        <source>Tarnovia - Load Game</source>
        <translation>Tarnovia - Cargar partida</translation>
    </message>
    <message>
        <source>Select a saved game from the list below:</source>
        <translation>Elige una partida guardada de la lista:</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Delete Game</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tarnovia::MainMapWindow</name>
    <message>
        <source>C&amp;hronicle</source>
        <translation>Cró&amp;nica</translation>
    </message>
    <message>
        <source>&amp;Buy</source>
        <translation>&amp;Comprar</translation>
    </message>
    <message>
        <source>&amp;Sell</source>
        <translation>&amp;Vender</translation>
    </message>
    <message>
        <source>T&amp;ransport</source>
        <translation>&amp;Trasladar</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Atacar</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Mejorar</translation>
    </message>
    <message>
        <source>S&amp;tatus</source>
        <translation>&amp;Estado</translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation>&amp;Fin de turno</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Closing this game window will end the game.</source>
        <translation>Si cierras esta ventana, la partida terminará.</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>¿Seguro que quieres continuar?</translation>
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
        <translation>Dueño: %1</translation>
    </message>
    <message>
        <source>Troops/tanks: %1/%2</source>
        <translation>Tropas/tanques: %1/%2</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Defense</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Unoccupied</source>
        <translation>Sin ocupar</translation>
    </message>
    <message>
        <source>Oil field</source>
        <translation>Yacimiento de petróleo</translation>
    </message>
</context>
<context>
    <name>tarnovia::Messages</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGame</name>
    <message>
        <source>Enter a name for %1.</source>
        <translation>Escribe un nombre para %1.</translation>
    </message>
    <message>
        <source>Select the number of players for the game:</source>
        <translation>Elige el número de jugadores:</translation>
    </message>
    <message>
        <source>Enter the players&apos; names:</source>
        <translation>Escribe los nombres de los jugadores:</translation>
    </message>
    <message>
        <source>You must have at least one human player.</source>
        <translation>Tiene que haber al menos un jugador humano.</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>The name that makes a player the computer, in small letters.</extracomment>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>comp</source>
        <extracomment>The short form of the name that makes a player the computer, in small letters.</extracomment>
        <translation>orde</translation>
    </message>
</context>
<context>
    <name>tarnovia::NewGameWindow</name>
    <message>
        <source>Tarnovia - New Game</source>
        <translation>Tarnovia - Nueva partida</translation>
    </message>
    <message>
        <source>%1 Players</source>
        <translation>%1 jugadores</translation>
    </message>
    <message>
        <source>Player %1&apos;s name:</source>
        <translation>Nombre del jugador %1:</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Jugador ordenador</translation>
    </message>
    <message>
        <source>Computer player %1</source>
        <translation>Jugador ordenador %1</translation>
    </message>
    <message>
        <source>Continue &gt;</source>
        <translation>Continuar &gt;</translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation>Si cierras esta ventana, se cancelará tu nueva partida.</translation>
    </message>
    <message>
        <source>Press &apos;Yes&apos; to exit or &apos;No&apos; to return.</source>
        <translation>Pulsa «Sí» para salir o «No» para volver.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Typed into the name box by the computer button; the game knows it as a computer&apos;s name.</extracomment>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>tarnovia::Pictures</name>
    <message>
        <source>NORTH
ATLANTIC</source>
        <translation>ATLÁNTICO
NORTE</translation>
    </message>
    <message>
        <source>SOUTH
ATLANTIC</source>
        <translation>ATLÁNTICO
SUR</translation>
    </message>
    <message>
        <source>NORTH
PACIFIC</source>
        <translation>PACÍFICO
NORTE</translation>
    </message>
    <message>
        <source>PACIFIC
OCEAN</source>
        <translation>OCÉANO
PACÍFICO</translation>
    </message>
    <message>
        <source>INDIAN
OCEAN</source>
        <translation>OCÉANO
ÍNDICO</translation>
    </message>
    <message>
        <source>SOUTHERN  OCEAN</source>
        <translation>OCÉANO  ANTÁRTICO</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The compass&apos;s north.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>THE WORLD AT WAR</source>
        <translation>EL MUNDO EN GUERRA</translation>
    </message>
    <message>
        <source>MAP OF THE</source>
        <translation>MAPA DE</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>THE WAR IS DECIDED</source>
        <translation>LA GUERRA ESTÁ DECIDIDA</translation>
    </message>
</context>
<context>
    <name>tarnovia::Players</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::ReportWindow</name>
    <message>
        <source>Tarnovia - Report</source>
        <translation>Tarnovia - Informe</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>tarnovia::SaveDialog</name>
    <message>
        <source>Tarnovia - Save Game</source>
        <translation>Tarnovia - Guardar partida</translation>
    </message>
    <message>
        <source>Enter a name for the saved game:</source>
        <translation>Escribe un nombre para la partida:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tarnovia::SavedGame</name>
    <message>
        <source>Line %1: a whole number was expected.</source>
        <translation>Línea %1: se esperaba un número entero.</translation>
    </message>
    <message>
        <source>Line %1: the number is out of range.</source>
        <translation>Línea %1: el número está fuera de rango.</translation>
    </message>
    <message>
        <source>Line %1: True or False was expected.</source>
        <translation>Línea %1: se esperaba True o False.</translation>
    </message>
    <message>
        <source>The number of players must be 2 to 5.</source>
        <translation>El número de jugadores debe estar entre 2 y 5.</translation>
    </message>
    <message>
        <source>Line %1: there is more after the last value.</source>
        <translation>Línea %1: hay algo más después del último valor.</translation>
    </message>
    <message>
        <source>The file ends too early, at line %1.</source>
        <translation>El archivo termina antes de tiempo, en la línea %1.</translation>
    </message>
    <message>
        <source>Territory %1</source>
        <translation>Territorio %1</translation>
    </message>
    <message>
        <source>%1 has an upgrade level outside 0 to 3.</source>
        <translation>%1 tiene un nivel de mejora fuera de 0 a 3.</translation>
    </message>
    <message>
        <source>%1 has a negative count of moves, attacks or debts.</source>
        <translation>%1 tiene un número negativo de movimientos, ataques o deudas.</translation>
    </message>
    <message>
        <source>%1 belongs to a player who is not in the game.</source>
        <translation>%1 pertenece a un jugador que no está en la partida.</translation>
    </message>
    <message>
        <source>%1: its owner and its occupied mark disagree.</source>
        <translation>%1: su dueño y su marca de ocupado no coinciden.</translation>
    </message>
    <message>
        <source>%1 has a negative number of troops or tanks.</source>
        <translation>%1 tiene un número negativo de tropas o tanques.</translation>
    </message>
    <message>
        <source>%1 has no owner but holds units or buildings.</source>
        <translation>%1 no tiene dueño pero tiene unidades o edificios.</translation>
    </message>
    <message>
        <source>%1: its owner and the players&apos; lists of territories disagree.</source>
        <translation>%1: su dueño y las listas de territorios de los jugadores no coinciden.</translation>
    </message>
    <message>
        <source>%1 is out of the game but still owns territory.</source>
        <translation>%1 está eliminado pero aún posee territorios.</translation>
    </message>
    <message>
        <source>The count of players out of the game is wrong.</source>
        <translation>El número de jugadores eliminados es incorrecto.</translation>
    </message>
    <message>
        <source>The player to move is not a human player still in the game.</source>
        <translation>El jugador al que le toca no es un humano que siga en la partida.</translation>
    </message>
    <message>
        <source>The file is too large to be a saved game.</source>
        <translation>El archivo es demasiado grande para ser una partida guardada.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Saves</name>
    <message>
        <source>Choose a different name and try again.</source>
        <translation>Elige otro nombre e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>A game name cannot begin with a dot.</source>
        <translation>El nombre de una partida no puede empezar por un punto.</translation>
    </message>
    <message>
        <source>A game name cannot hold \ / : * ? &quot; &lt; &gt; | or control characters.</source>
        <translation>El nombre de una partida no puede contener \ / : * ? &quot; &lt; &gt; | ni caracteres de control.</translation>
    </message>
    <message>
        <source>Enter an identifiable game name to open at a later time.</source>
        <translation>Escribe un nombre que reconozcas para abrir la partida más tarde.</translation>
    </message>
    <message>
        <source>Saved game already exists...</source>
        <translation>Esa partida ya existe...</translation>
    </message>
    <message>
        <source>Would you like to overwrite this file?</source>
        <translation>¿Quieres sobrescribir el archivo?</translation>
    </message>
    <message>
        <source>Game not saved...</source>
        <translation>Partida no guardada...</translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; properly saved.</source>
        <translation>Partida «%1» guardada.</translation>
    </message>
    <message>
        <source>Game &apos;%1&apos; could not be saved.</source>
        <translation>No se pudo guardar la partida «%1».</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the game %1?</source>
        <translation>¿Seguro que quieres borrar la partida %1?</translation>
    </message>
    <message>
        <source>The game %1 could not be deleted.</source>
        <translation>No se pudo borrar la partida %1.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read.</source>
        <translation>No se pudo leer la partida %1.</translation>
    </message>
    <message>
        <source>The saved game %1 is damaged and was not loaded.</source>
        <translation>La partida %1 está dañada y no se ha cargado.</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmar borrado</translation>
    </message>
    <message>
        <source>Something that is not a saved game already has this name.</source>
        <translation>Ya hay algo con este nombre que no es una partida guardada.</translation>
    </message>
    <message>
        <source>The game could not be saved automatically.</source>
        <translation>No se pudo guardar la partida automáticamente.</translation>
    </message>
    <message>
        <source>autosave - last turn.tns</source>
        <translation>autoguardado - último turno.tns</translation>
    </message>
</context>
<context>
    <name>tarnovia::SelectWindow</name>
    <message>
        <source>Tarnovia - Territory Select</source>
        <translation>Tarnovia - Elección de territorio</translation>
    </message>
    <message>
        <source>Territory number (1-42):</source>
        <translation>Número de territorio (1-42):</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Closing this window will terminate your new game.</source>
        <translation>Si cierras esta ventana, se cancelará tu nueva partida.</translation>
    </message>
    <message>
        <source>Press &apos;yes&apos; to exit or &apos;no&apos; to return.</source>
        <translation>Pulsa «Sí» para salir o «No» para volver.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Selection</name>
    <message>
        <source>%1, %2, has been chosen to select first.</source>
        <translation>%1, %2, elige primero.</translation>
    </message>
    <message>
        <source>%1, %2, select again.</source>
        <translation>%1, %2, vuelve a elegir.</translation>
    </message>
    <message>
        <source>Invalid territory selection.</source>
        <translation>Territorio no válido.</translation>
    </message>
    <message>
        <source>Territory already occupied.</source>
        <translation>Ese territorio ya está ocupado.</translation>
    </message>
    <message>
        <source>%1 selected %2</source>
        <translation>%1 ha elegido %2.</translation>
    </message>
    <message>
        <source>%1, %2, select a territory.</source>
        <translation>%1, %2, elige un territorio.</translation>
    </message>
</context>
<context>
    <name>tarnovia::Sell</name>
    <message>
        <source>To sell Tanks the territory must be owned by you.</source>
        <translation>Para vender tanques, el territorio debe ser tuyo.</translation>
    </message>
    <message>
        <source>To sell Troops the territory must be owned by you.</source>
        <translation>Para vender tropas, el territorio debe ser tuyo.</translation>
    </message>
    <message>
        <source>You cannot sell more Tanks than you have in a territory.</source>
        <translation>No puedes vender más tanques de los que tienes en un territorio.</translation>
    </message>
    <message>
        <source>You cannot sell more Troops than you have in a territory.</source>
        <translation>No puedes vender más tropas de las que tienes en un territorio.</translation>
    </message>
    <message>
        <source>You cannot sell more oil barrels than you have.</source>
        <translation>No puedes vender más barriles de los que tienes.</translation>
    </message>
    <message>
        <source>Tarnovia - Sell</source>
        <translation>Tarnovia - Vender</translation>
    </message>
    <message>
        <source>You sold %1 Troops for $%2 in %3.</source>
        <translation>Has vendido %1 tropas por %2 $ en %3.</translation>
    </message>
    <message>
        <source>You sold %1 Tanks for $%2 in %3.</source>
        <translation>Has vendido %1 tanques por %2 $ en %3.</translation>
    </message>
    <message>
        <source>You sold %1 oil barrels for $%2.</source>
        <translation>Has vendido %1 barriles de petróleo por %2 $.</translation>
    </message>
    <message>
        <source>        Total money gained: $%1</source>
        <translation>        Total ganado: %1 $</translation>
    </message>
    <message>
        <source>All players are dead, no one wins...</source>
        <translation>Todos los jugadores han sido eliminados, nadie gana...</translation>
    </message>
    <message>
        <source>You may sell oil or Troops/Tanks in any of your territories.</source>
        <translation>Puedes vender petróleo o tropas/tanques en cualquiera de tus territorios.</translation>
    </message>
</context>
<context>
    <name>tarnovia::SellDialog</name>
    <message>
        <source>Tarnovia - Sell</source>
        <translation>Tarnovia - Vender</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Territory #:</source>
        <translation>N.º territorio:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Status</name>
    <message>
        <source>Tarnovia - Player %1 status</source>
        <translation>Tarnovia - Estado del jugador %1</translation>
    </message>
    <message>
        <source>$%1</source>
        <translation>%1 $</translation>
    </message>
    <message>
        <source>Nuke awaiting use...</source>
        <translation>Bomba lista...</translation>
    </message>
    <message>
        <source>Developing nuke...</source>
        <translation>Bomba en camino...</translation>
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
        <translation>Tarnovia - Estado</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>Oil Barrels:</source>
        <translation>Barriles de petróleo:</translation>
    </message>
    <message>
        <source>Total Troops:</source>
        <translation>Tropas:</translation>
    </message>
    <message>
        <source>Total Tanks:</source>
        <translation>Tanques:</translation>
    </message>
    <message>
        <source>Total Factories:</source>
        <translation>Fábricas:</translation>
    </message>
    <message>
        <source>Turns in Debt:</source>
        <translation>Turnos en deuda:</translation>
    </message>
    <message>
        <source>Economy Upgrade:</source>
        <translation>Nivel de economía:</translation>
    </message>
    <message>
        <source>Warfare Upgrade:</source>
        <translation>Nivel militar:</translation>
    </message>
    <message>
        <source>Nuclear Upgrade:</source>
        <translation>Nivel nuclear:</translation>
    </message>
    <message>
        <source>Attacks/Moves left:</source>
        <translation>Ataques/movimientos:</translation>
    </message>
    <message>
        <source>Current Upkeep/Turn:</source>
        <translation>Balance por turno:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>tarnovia::Strike</name>
    <message>
        <source>The country number must be 1-42.</source>
        <translation>El número del territorio debe estar entre 1 y 42.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the country to nuke.</source>
        <translation>Escribe un número de 1 a 42 para el territorio que quieres bombardear.</translation>
    </message>
    <message>
        <source>Tarnovia - Nuclear Strike Results</source>
        <translation>Tarnovia - Resultado del ataque nuclear</translation>
    </message>
    <message>
        <source>Your nuclear attack upon %1 was successful.</source>
        <translation>Tu ataque nuclear contra %1 ha tenido éxito.</translation>
    </message>
    <message>
        <source>Casualties for %1, %2:</source>
        <translation>Bajas de %1, %2:</translation>
    </message>
    <message>
        <source>You have a nuclear bomb to use.</source>
        <translation>Tienes una bomba atómica.</translation>
    </message>
    <message>
        <source>You do not have a nuclear bomb.</source>
        <translation>No tienes ninguna bomba atómica.</translation>
    </message>
    <message>
        <source>You may not nuke an unoccupied territory.</source>
        <translation>No puedes bombardear un territorio sin ocupar.</translation>
    </message>
    <message>
        <source>You may not nuke your own territory.</source>
        <translation>No puedes bombardear tu propio territorio.</translation>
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
        <translation>Groenlandia</translation>
    </message>
    <message>
        <source>Western USA</source>
        <translation>Oeste de EE. UU.</translation>
    </message>
    <message>
        <source>Midwest USA</source>
        <translation>Medio Oeste</translation>
    </message>
    <message>
        <source>Eastern USA</source>
        <translation>Este de EE. UU.</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Central America</source>
        <translation>Centroamérica</translation>
    </message>
    <message>
        <source>Caribbean</source>
        <translation>Caribe</translation>
    </message>
    <message>
        <source>Colombian Territory</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Peruvian Territory</source>
        <translation>Perú</translation>
    </message>
    <message>
        <source>Brazilian Territory</source>
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Argentinian Territory</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>England</source>
        <translation>Inglaterra</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>French Territory</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Scandanavian Territory</source>
        <translation>Escandinavia</translation>
    </message>
    <message>
        <source>German Territory</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Polish Territory</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Turkish Territory</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>Western Africa</source>
        <translation>África occidental</translation>
    </message>
    <message>
        <source>Northern Africa</source>
        <translation>Norte de África</translation>
    </message>
    <message>
        <source>Middle Africa</source>
        <translation>África central</translation>
    </message>
    <message>
        <source>Southern Africa</source>
        <translation>África austral</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sudáfrica</translation>
    </message>
    <message>
        <source>Suadi Arabian Territory</source>
        <translation>Arabia Saudí</translation>
    </message>
    <message>
        <source>Northern Russia</source>
        <translation>Rusia septentrional</translation>
    </message>
    <message>
        <source>Ukranian Territory</source>
        <translation>Ucrania</translation>
    </message>
    <message>
        <source>Western Russia</source>
        <translation>Rusia occidental</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Oriente Medio</translation>
    </message>
    <message>
        <source>Eastern Russia</source>
        <translation>Rusia oriental</translation>
    </message>
    <message>
        <source>Manchurian Territory</source>
        <translation>Manchuria</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Southern Asia</source>
        <translation>Sudeste asiático</translation>
    </message>
    <message>
        <source>Indonesian Territory</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>New Guinean Territory</source>
        <translation>Nueva Guinea</translation>
    </message>
    <message>
        <source>Western Australia</source>
        <translation>Australia occidental</translation>
    </message>
    <message>
        <source>Eastern Australia</source>
        <translation>Australia oriental</translation>
    </message>
</context>
<context>
    <name>tarnovia::TitleScreen</name>
    <message>
        <source>Tarnovia - World 2003</source>
        <translation>Tarnovia - Mundo 2003</translation>
    </message>
    <message>
        <source>Compiled 8/17/03 v2.03 </source>
        <translation>Compilado el 17/8/03 v2.03</translation>
    </message>
    <message>
        <source>Contact: play@tarnovia.tn</source>
        <translation>Contacto: play@tarnovia.tn</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>tarnovia::Trade</name>
    <message>
        <source>To buy Tanks you need a valid territory number (1-42).</source>
        <translation>Para comprar tanques necesitas un número de territorio válido (1-42).</translation>
    </message>
    <message>
        <source>To buy Troops you need a valid territory number (1-42).</source>
        <translation>Para comprar tropas necesitas un número de territorio válido (1-42).</translation>
    </message>
    <message>
        <source>To sell Tanks you need a valid territory number (1-42).</source>
        <translation>Para vender tanques necesitas un número de territorio válido (1-42).</translation>
    </message>
    <message>
        <source>To sell Troops you need a valid territory number (1-42).</source>
        <translation>Para vender tropas necesitas un número de territorio válido (1-42).</translation>
    </message>
    <message>
        <source>The data you entered will not make a transaction.</source>
        <translation>Con esos datos no hay ninguna operación.</translation>
    </message>
    <message>
        <source>No transaction was made.</source>
        <translation>No se ha hecho ninguna operación.</translation>
    </message>
    <message>
        <source>Details on current transaction:</source>
        <translation>Detalles de la operación:</translation>
    </message>
    <message>
        <source>Number of Tanks($%1):</source>
        <translation>Tanques (%1 $):</translation>
    </message>
    <message>
        <source>Number of Troops($%1):</source>
        <translation>Tropas (%1 $):</translation>
    </message>
    <message>
        <source>Barrels of Oil($1/%1):</source>
        <translation>Barriles (1 $ los %1):</translation>
    </message>
</context>
<context>
    <name>tarnovia::Transport</name>
    <message>
        <source>You entered invalid transport data...</source>
        <translation>Los datos del traslado no son válidos...</translation>
    </message>
    <message>
        <source>Check the validity of your move and try again.</source>
        <translation>Revisa tu movimiento e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>You have 2 moves left this turn.</source>
        <translation>Te quedan 2 movimientos en este turno.</translation>
    </message>
    <message>
        <source>You have 1 move left this turn.</source>
        <translation>Te queda 1 movimiento en este turno.</translation>
    </message>
    <message>
        <source>You have 0 moves left this turn.</source>
        <translation>No te quedan movimientos en este turno.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the territory with the starting units.</source>
        <translation>Escribe un número de 1 a 42 para el territorio de origen.</translation>
    </message>
    <message>
        <source>Enter a number 1-42 for the destination territory.</source>
        <translation>Escribe un número de 1 a 42 para el territorio de destino.</translation>
    </message>
    <message>
        <source>Enter a number for either troops or tanks.</source>
        <translation>Escribe un número de tropas o de tanques.</translation>
    </message>
    <message>
        <source>You cannot move more troops than you have.</source>
        <translation>No puedes mover más tropas de las que tienes.</translation>
    </message>
    <message>
        <source>You cannot move more tanks than you have.</source>
        <translation>No puedes mover más tanques de los que tienes.</translation>
    </message>
    <message>
        <source>You cannot move negative troops.</source>
        <translation>No puedes mover tropas negativas.</translation>
    </message>
    <message>
        <source>You cannot move negative tanks.</source>
        <translation>No puedes mover tanques negativos.</translation>
    </message>
    <message>
        <source>Move to %1 was successful.</source>
        <translation>El traslado a %1 ha salido bien.</translation>
    </message>
</context>
<context>
    <name>tarnovia::TransportDialog</name>
    <message>
        <source>Tarnovia - Transport</source>
        <translation>Tarnovia - Traslado</translation>
    </message>
    <message>
        <source>Move Tanks/Troops:</source>
        <translation>Mover tanques/tropas:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Original territory #:</source>
        <translation>N.º territorio de origen:</translation>
    </message>
    <message>
        <source>Resulting territory #:</source>
        <translation>N.º territorio de destino:</translation>
    </message>
</context>
<context>
    <name>tarnovia::Turn</name>
    <message>
        <source>Tarnovia - %1&apos;s turn</source>
        <translation>Tarnovia - Turno de %1</translation>
    </message>
    <message>
        <source>%1, %2, you win the game!</source>
        <translation>¡%1, %2, has ganado la partida!</translation>
    </message>
    <message>
        <source>Tarnovia - %1 wins</source>
        <translation>Tarnovia - Gana %1</translation>
    </message>
</context>
<context>
    <name>tarnovia::Upgrade</name>
    <message>
        <source>Current Economy upgrade: %1</source>
        <translation>Nivel de economía actual: %1</translation>
    </message>
    <message>
        <source>Level %1 Economy upgrade complete.</source>
        <translation>Economía mejorada al nivel %1.</translation>
    </message>
    <message>
        <source>Current Warfare upgrade: %1</source>
        <translation>Nivel militar actual: %1</translation>
    </message>
    <message>
        <source>Level %1 Warfare upgrade complete.</source>
        <translation>Ejército mejorado al nivel %1.</translation>
    </message>
    <message>
        <source>Current Nuclear upgrade: %1</source>
        <translation>Nivel nuclear actual: %1</translation>
    </message>
    <message>
        <source>Level %1 Nuclear upgrade complete.</source>
        <translation>Programa nuclear mejorado al nivel %1.</translation>
    </message>
    <message>
        <source>You do not have enough money.</source>
        <translation>No tienes dinero suficiente.</translation>
    </message>
    <message>
        <source>Next upgrade cost: $%1</source>
        <translation>Siguiente nivel: %1 $</translation>
    </message>
    <message>
        <source>Next upgrade cost: $max</source>
        <translation>Siguiente nivel: máximo alcanzado</translation>
    </message>
    <message>
        <source>You do not have enough money for this upgrade.</source>
        <translation>No tienes dinero suficiente para esta mejora.</translation>
    </message>
    <message>
        <source>Building a factory requires a valid territory number (1-42).</source>
        <translation>Para construir una fábrica necesitas un número de territorio válido (1-42).</translation>
    </message>
    <message>
        <source>A factory requires $%1.</source>
        <translation>Una fábrica cuesta %1 $.</translation>
    </message>
    <message>
        <source>The territory must be owned by you<byte value="xd"/>and not already have a factory.</source>
        <translation>El territorio debe ser tuyo<byte value="xd"/>y no tener ya una fábrica.</translation>
    </message>
    <message>
        <source>Factory built in %1.</source>
        <translation>Fábrica construida en %1.</translation>
    </message>
    <message>
        <source>Building defense requires a valid territory number (1-42).</source>
        <translation>Para construir una defensa necesitas un número de territorio válido (1-42).</translation>
    </message>
    <message>
        <source>Defense requires $%1.</source>
        <translation>Una defensa cuesta %1 $.</translation>
    </message>
    <message>
        <source>The territory must be owned by you<byte value="xd"/>and not already have defense.</source>
        <translation>El territorio debe ser tuyo<byte value="xd"/>y no tener ya una defensa.</translation>
    </message>
    <message>
        <source>Defense built in %1.</source>
        <translation>Defensa construida en %1.</translation>
    </message>
</context>
<context>
    <name>tarnovia::UpgradeDialog</name>
    <message>
        <source>Tarnovia - Upgrade</source>
        <translation>Tarnovia - Mejoras</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>Build Factory</source>
        <translation>Construir fábrica</translation>
    </message>
    <message>
        <source>Build Defense</source>
        <translation>Fortificar</translation>
    </message>
    <message>
        <source>Territory #:</source>
        <translation>N.º territorio:</translation>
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
        <translation>Tarnovia - Mantenimiento</translation>
    </message>
    <message>
        <source>Upkeep status for %1, %2.</source>
        <translation>Mantenimiento para %1, %2.</translation>
    </message>
    <message>
        <source>Upkeep for Troops and Factories: $%1</source>
        <translation>Mantenimiento de tropas y fábricas: %1 $</translation>
    </message>
    <message>
        <source>Upkeep for Tanks: %1 barrels</source>
        <translation>Mantenimiento de tanques: %1 barriles</translation>
    </message>
    <message>
        <source>Money collected from territories: $%1</source>
        <translation>Ingresos de los territorios: %1 $</translation>
    </message>
    <message>
        <source>Remaining money after expenses: $%1</source>
        <translation>Dinero restante tras los gastos: %1 $</translation>
    </message>
    <message>
        <source>Your nuclear development team has researched a nuclear bomb.</source>
        <translation>Tu equipo nuclear ha desarrollado una bomba atómica.</translation>
    </message>
    <message>
        <source>Your economy is in debt- economic unrest spreads through your land.</source>
        <translation>Tu economía está endeudada: el descontento se extiende por tu país.</translation>
    </message>
    <message>
        <source>Your territories collapse due to prolonged periods of lack of funds.</source>
        <translation>Tus territorios se derrumban tras demasiado tiempo sin fondos.</translation>
    </message>
</context>
</TS>
