<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Analyse</name>
    <message>
        <source>%1 als Trumpf</source>
        <translation>%1 as trump</translation>
    </message>
    <message>
        <source>%1 hätte im Mittel %2 Punkte mehr gebracht.</source>
        <translation>%1 would have brought %2 points more on average.</translation>
    </message>
    <message>
        <source>Keine teure Entscheidung gefunden.</source>
        <translation>No costly decision found.</translation>
    </message>
    <message>
        <source>Eine teure Entscheidung, zusammen im Mittel etwa %1 Punkte.</source>
        <translation>One costly decision, about %1 points on average.</translation>
    </message>
    <message>
        <source>%1 teure Entscheidungen, zusammen im Mittel etwa %2 Punkte.</source>
        <translation>%1 costly decisions, together about %2 points on average.</translation>
    </message>
</context>
<context>
    <name>Beenden</name>
    <message>
        <source>Möchtest Du Tarnolo wirklich beenden?</source>
        <translation>Do you really want to quit Tarnolo?</translation>
    </message>
</context>
<context>
    <name>Bewertung</name>
    <message>
        <source>9(Karo)</source>
        <translation>9 (Diamonds)</translation>
    </message>
    <message>
        <source>10(Herz)</source>
        <translation>10 (Hearts)</translation>
    </message>
    <message>
        <source>11(Pik)</source>
        <translation>11 (Spades)</translation>
    </message>
    <message>
        <source>12(Kreuz)</source>
        <translation>12 (Clubs)</translation>
    </message>
    <message>
        <source>24(Buben)</source>
        <translation>24 (Jacks)</translation>
    </message>
    <message>
        <source>9(Schellen)</source>
        <translation>9 (Bells)</translation>
    </message>
    <message>
        <source>10(Rot)</source>
        <translation>10 (Hearts)</translation>
    </message>
    <message>
        <source>11(Grün)</source>
        <translation>11 (Leaves)</translation>
    </message>
    <message>
        <source>12(Eichel)</source>
        <translation>12 (Acorns)</translation>
    </message>
    <message>
        <source>24(Unter)</source>
        <translation>24 (Unters)</translation>
    </message>
    <message>
        <source>Du hast dein Spiel gewonnen!</source>
        <translation>You have won your game!</translation>
    </message>
    <message>
        <source>Du hast dein Spiel verloren!</source>
        <translation>You have lost your game!</translation>
    </message>
    <message>
        <source>%1 hat gewonnen!</source>
        <translation>%1 has won!</translation>
    </message>
    <message>
        <source>%1 hat verloren!</source>
        <translation>%1 has lost!</translation>
    </message>
    <message>
        <source>%1 mit %2, Spiel %3</source>
        <translation>%1 with %2, game %3</translation>
    </message>
    <message>
        <source>%1 ohne %2, Spiel %3</source>
        <translation>%1 without %2, game %3</translation>
    </message>
    <message>
        <source>, Schneider %1</source>
        <translation>, Schneider %1</translation>
    </message>
    <message>
        <source>, Schwarz %1</source>
        <translation>, Schwarz %1</translation>
    </message>
    <message>
        <source>Du erhältst somit</source>
        <translation>So you receive</translation>
    </message>
    <message>
        <source>%1 erhält somit</source>
        <translation>So %1 receives</translation>
    </message>
    <message>
        <source>%1 mal %2 = %3 Punkte.</source>
        <translation>%1 times %2 = %3 points.</translation>
    </message>
    <message>
        <source>Das Spiel endete REMIS! 
Jeder Spieler erhielt einen Punkt.</source>
        <translation>The game ended in a DRAW!
Each player received one point.</translation>
    </message>
    <message>
        <source>Der Grand endete REMIS! 
Jeder Spieler erhielt einen Punkt.</source>
        <translation>The Grand ended in a DRAW!
Each player received one point.</translation>
    </message>
    <message>
        <source>Das letzte Spiel endete REMIS! 
Jeder Spieler erhielt einen Punkt.</source>
        <translation>The last game ended in a DRAW!
Each player received one point.</translation>
    </message>
    <message>
        <source>Du hast verloren!</source>
        <translation>You have lost!</translation>
    </message>
    <message>
        <source>Du hast im SCHNEIDER verloren!</source>
        <translation>You have lost SCHNEIDER!</translation>
    </message>
    <message>
        <source>Du hast SCHWARZ verloren!</source>
        <translation>You have lost SCHWARZ!</translation>
    </message>
    <message>
        <source>Du hast den GRAND verloren!</source>
        <translation>You have lost the GRAND!</translation>
    </message>
    <message>
        <source>Du hast den GRAND im SCHNEIDER verloren!</source>
        <translation>You have lost the GRAND SCHNEIDER!</translation>
    </message>
    <message>
        <source>Du hast den GRAND SCHWARZ verloren!</source>
        <translation>You have lost the GRAND SCHWARZ!</translation>
    </message>
    <message>
        <source>Du hast einfach gewonnen!</source>
        <translation>You have won a plain game!</translation>
    </message>
    <message>
        <source>Du hast die Gewinnstufe SCHNEIDER erreicht!</source>
        <translation>You have reached the SCHNEIDER level!</translation>
    </message>
    <message>
        <source>Du hast die Gewinnstufe SCHWARZ erreicht!</source>
        <translation>You have reached the SCHWARZ level!</translation>
    </message>
    <message>
        <source>Du hast den GRAND einfach gewonnen!</source>
        <translation>You have won a plain GRAND!</translation>
    </message>
    <message>
        <source>Du hast den GRAND mit SCHNEIDER gewonnen!</source>
        <translation>You have won the GRAND with SCHNEIDER!</translation>
    </message>
    <message>
        <source>Du hast den GRAND mit SCHWARZ gewonnen!</source>
        <translation>You have won the GRAND with SCHWARZ!</translation>
    </message>
    <message>
        <source>Das letzte Spiel hattest Du einfach verloren!</source>
        <translation>You lost the last game!</translation>
    </message>
    <message>
        <source>Das letzte Spiel hattest Du SCHNEIDER verloren!</source>
        <translation>You lost the last game SCHNEIDER!</translation>
    </message>
    <message>
        <source>Das letzte Spiel hattest Du SCHWARZ verloren!</source>
        <translation>You lost the last game SCHWARZ!</translation>
    </message>
    <message>
        <source>Den letzten Grand hattest Du einfach verloren!</source>
        <translation>You lost the last Grand!</translation>
    </message>
    <message>
        <source>Den letzten Grand hattest Du SCHNEIDER verloren!</source>
        <translation>You lost the last Grand SCHNEIDER!</translation>
    </message>
    <message>
        <source>Den letzten Grand hattest Du SCHWARZ verloren!</source>
        <translation>You lost the last Grand SCHWARZ!</translation>
    </message>
    <message>
        <source>Das letzte Spiel hattest Du einfach gewonnen!</source>
        <translation>You won the last game!</translation>
    </message>
    <message>
        <source>Das letzte Spiel hattest Du SCHNEIDER gewonnen!</source>
        <translation>You won the last game SCHNEIDER!</translation>
    </message>
    <message>
        <source>Das letzte Spiel hattest Du SCHWARZ gewonnen!</source>
        <translation>You won the last game SCHWARZ!</translation>
    </message>
    <message>
        <source>Den letzten Grand hattest Du einfach gewonnen!</source>
        <translation>You won the last Grand!</translation>
    </message>
    <message>
        <source>Den letzten Grand hattest Du SCHNEIDER gewonnen!</source>
        <translation>You won the last Grand SCHNEIDER!</translation>
    </message>
    <message>
        <source>Den letzten Grand hattest Du SCHWARZ gewonnen!</source>
        <translation>You won the last Grand SCHWARZ!</translation>
    </message>
    <message>
        <source>Du erhältst %1 Punkte.</source>
        <translation>You receive %1 points.</translation>
    </message>
    <message>
        <source>%1 erhält %2 Punkte.</source>
        <translation>%1 receives %2 points.</translation>
    </message>
    <message>
        <source>%1 hat dafür %2 Punkte erhalten.</source>
        <translation>%1 received %2 points for it.</translation>
    </message>
    <message>
        <source>Du hast dafür %1 Punkte erhalten.</source>
        <translation>You received %1 points for it.</translation>
    </message>
    <message>
        <source>Partie endet bei %1 Punkt</source>
        <translation>Match ends at %1 point</translation>
    </message>
    <message>
        <source>Partie endet bei %1 Punkten</source>
        <translation>Match ends at %1 points</translation>
    </message>
</context>
<context>
    <name>Bildmaler</name>
    <message>
        <source>Skat zu zweit</source>
        <translation>Two-player Skat</translation>
    </message>
</context>
<context>
    <name>BossTaste</name>
    <message>
        <source>Unbenannt - Editor</source>
        <translation>Untitled - Text Editor</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1[%2. Spiel]</source>
        <translation>%1[Game %2]</translation>
    </message>
</context>
<context>
    <name>Dialoge</name>
    <message>
        <source>%1 - Partie beendet</source>
        <translation>%1 - Match Over</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Endabrechnung</name>
    <message>
        <source>springende Figur</source>
        <translation>jumping figure</translation>
    </message>
    <message>
        <source>Figur zuckt mit den Schultern</source>
        <translation>figure shrugging its shoulders</translation>
    </message>
    <message>
        <source>weinende Figur</source>
        <translation>weeping figure</translation>
    </message>
    <message>
        <source>&amp;Neue Partie</source>
        <translation>&amp;New match</translation>
    </message>
    <message>
        <source>&amp;Letzter Stich</source>
        <translation>&amp;Last trick</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Entscheidungs-spiel</source>
        <translation>&amp;Decider</translation>
    </message>
    <message>
        <source>&amp;Spielliste</source>
        <translation>Score &amp;sheet</translation>
    </message>
</context>
<context>
    <name>HilfeBrowser</name>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vorwärts</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>Select &amp;all</translation>
    </message>
</context>
<context>
    <name>HilfeFenster</name>
    <message>
        <source>Karmin Tarnolo - Hilfe</source>
        <translation>Karmin Tarnolo - Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>In&amp;dex</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Stichwörter</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Suchergebnisse</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>&amp;Stichwort:</source>
        <translation>&amp;Keyword:</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vorwärts</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>S&amp;tartseite</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>Schrift &amp;größer</source>
        <translation>&amp;Larger text</translation>
    </message>
    <message>
        <source>Schrift &amp;kleiner</source>
        <translation>S&amp;maller text</translation>
    </message>
</context>
<context>
    <name>HilfeSammlung</name>
    <message>
        <source>Die Hilfe kann nicht gelesen werden.
Die Datei „%1“ ist beschädigt oder unvollständig.</source>
        <translation>The help cannot be read.
The file “%1” is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Die Hilfe ist nicht installiert.
Die Datei „%1“ fehlt; gesucht wurde in:
%2</source>
        <translation>The help is not installed.
The file “%1” is missing; these folders were searched:
%2</translation>
    </message>
    <message>
        <source>Die Hilfe ist unvollständig.
Die Datei „%1“ fehlt im Ordner:
%2</source>
        <translation>The help is incomplete.
The file “%1” is missing from the folder:
%2</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht geöffnet werden.
Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>The help cannot be opened.
The folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Die Hilfe kann nicht geöffnet werden.
In den Ordner „%1“ kann nicht geschrieben werden.</source>
        <translation>The help cannot be opened.
The folder “%1” cannot be written to.</translation>
    </message>
</context>
<context>
    <name>HilfeSuche</name>
    <message>
        <source>&amp;Suchbegriffe:</source>
        <translation>Search &amp;terms:</translation>
    </message>
    <message>
        <source>Such&amp;en</source>
        <translation>S&amp;earch</translation>
    </message>
    <message>
        <source>Gib ein oder mehrere Wörter ein, nach denen gesucht werden soll.</source>
        <translation>Enter one or more words to search for.</translation>
    </message>
    <message>
        <source>Das Suchverzeichnis wird vorbereitet …</source>
        <translation>Preparing the search index …</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Searching …</translation>
    </message>
    <message>
        <source>Keine Seite enthält diese Wörter.</source>
        <translation>No page contains these words.</translation>
    </message>
    <message>
        <source>1 Seite gefunden:</source>
        <translation>1 page found:</translation>
    </message>
    <message>
        <source>%1 Seiten gefunden:</source>
        <translation>%1 pages found:</translation>
    </message>
</context>
<context>
    <name>Karten</name>
    <message>
        <source>Grand</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Karo</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>Herz</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Pik</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>Kreuz</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Buben</source>
        <translation>Jacks</translation>
    </message>
    <message>
        <source>Schellen</source>
        <translation>Bells</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Leaves</translation>
    </message>
    <message>
        <source>Eicheln</source>
        <translation>Acorns</translation>
    </message>
    <message>
        <source>Unter</source>
        <translation>Unters</translation>
    </message>
</context>
<context>
    <name>Kartenbildspeicher</name>
    <message>
        <source>Konnte Karten-DLL nicht finden
Führen Sie das SETUP-Programm erneut aus!</source>
        <translation>Could not find the card DLL
Please run the SETUP program again!</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Möchtest Du das laufende Spiel wirklich jetzt schon aufgeben?</source>
        <translation>Do you really want to give up the current game already?</translation>
    </message>
    <message>
        <source>Möchtest Du das laufende Spiel wirklich aufgeben?</source>
        <translation>Do you really want to give up the current game?</translation>
    </message>
    <message>
        <source>Möchtest Du das laufende Spiel wirklich jetzt schon abkürzen?</source>
        <translation>Do you really want to cut the current game short already?</translation>
    </message>
    <message>
        <source>Möchtest Du das laufende Spiel wirklich abkürzen?</source>
        <translation>Do you really want to cut the current game short?</translation>
    </message>
    <message>
        <source>Möchtest Du Tarnolo wirklich beenden?</source>
        <translation>Do you really want to quit Tarnolo?</translation>
    </message>
    <message>
        <source>Programmfehler!</source>
        <translation>Program error!</translation>
    </message>
    <message>
        <source>Fehler in Tarnolo

In Tarnolo ist eine Fehlbedienung aufgetreten!
Sie können
das Spiel fortsetzen.

Wir (die Autoren) bitten Sie jedoch, uns über diesen Fehler
sofort zu verständigen. Je eher wir von diesen Fehler erfahren,
desto schneller können wir ihn beseitigen.
Fügen Sie Ihrer Nachricht bitte ein Bildschirmfoto der momentanen
Spielsituation bei.
Bitte klicken Sie anschließend auf den nunmehr im Menü &gt;Spiel&lt;
neu hinzugekommenen Menüpunkt &gt;Alle Karten...&lt;.   Es erscheint
dann eine Box, die Ihnen alle derzeit noch im Spiel befindlichen Karten
zeigen wird. Bitte schießen Sie auch hiervon ein Bildschirmfoto.
Nach Beseitigung des Fehlers werden wir Ihnen ein kostenloses Update
zukommen lassen.
Für Ihre Mühe bedanken wir uns!</source>
        <translation>Error in Tarnolo

An operating error has occurred in Tarnolo!
You can
continue the game.

We (the authors) ask you, however, to tell us about this error
right away. The sooner we learn of such an error,
the faster we can fix it.
Please attach a screenshot of the current
game situation to your message.
Then please click the entry &gt;Show Cards&lt; that has now
appeared in the menu &gt;Game&lt;.   A box will then
show you all the cards still in play.
Please take a screenshot of it as well.
Once the error is fixed, we will send you
a free update.
Thank you for your trouble!</translation>
    </message>
    <message>
        <source>Die Partie konnte nicht gespeichert werden.
Du kannst weiterspielen, doch nach einem Neustart
lässt sie sich nicht fortsetzen.</source>
        <translation>The match could not be saved.
You can play on, but after a restart
it cannot be continued.</translation>
    </message>
    <message>
        <source>Das laufende Spiel konnte nicht gesichert werden.
Du kannst weiterspielen, doch wenn Tarnolo jetzt endet,
beginnt dieses Spiel beim nächsten Mal neu.</source>
        <translation>The current game could not be saved.
You can play on, but if Tarnolo ends now,
this game will start afresh next time.</translation>
    </message>
    <message>
        <source>Das unterbrochene Spiel lässt sich nicht fortsetzen:
</source>
        <translation>The interrupted game cannot be continued:
</translation>
    </message>
    <message>
        <source>Welches Spiel möchtest Du spielen?
Gib seine Nummer ein (1 bis 999999999):</source>
        <translation>Which game would you like to play?
Enter its number (1 to 999999999):</translation>
    </message>
    <message>
        <source>Das ist keine Spielnummer.
Bitte gib eine ganze Zahl von 1 bis 999999999 ein.</source>
        <translation>That is not a game number.
Please enter a whole number from 1 to 999999999.</translation>
    </message>
    <message>
        <source>Dieses Spiel war eine Wiederholung:
Es zählt weder für die Partie noch für die Statistik.</source>
        <translation>This game was a replay:
It counts neither for the match nor for the statistics.</translation>
    </message>
    <message>
        <source>Die Statistik konnte nicht gespeichert werden.
Du kannst weiterspielen, doch die Spiele dieser Sitzung
fehlen nach einem Neustart in der Statistik.</source>
        <translation>The statistics could not be saved.
You can play on, but after a restart the games
of this session will be missing from the statistics.</translation>
    </message>
    <message>
        <source>Die gespeicherte Statistik ist beschädigt.
Die Zählung beginnt von vorn; die beschädigte Datei
wurde daneben aufbewahrt.
</source>
        <translation>The saved statistics are damaged.
Counting starts afresh; the damaged file
has been kept beside the new one.
</translation>
    </message>
    <message>
        <source>In Tarnolo ist ein Fehler (Nr. </source>
        <translation>An error (no. </translation>
    </message>
    <message>
        <source>) aufgetreten!
Ich werde diesen Fehler nun selbstständig beheben und Sie
werden das Spiel fortsetzen können.

Wir (die Autoren) bitten Sie jedoch, uns über diesen Fehler
sofort zu verständigen. Je eher wir von diesen Fehler erfahren,
desto schneller können wir ihn beseitigen.
Fügen Sie Ihrer Nachricht bitte ein Bildschirmfoto der momentanen
Spielsituation bei.
Bitte klicken Sie anschließend auf den nunmehr im Menü &gt;Spiel&lt;
neu hinzugekommenen Menüpunkt &gt;Alle Karten...&lt;.   Es erscheint
dann eine Box, die Ihnen alle derzeit noch im Spiel befindlichen Karten
zeigen wird. Bitte schießen Sie auch hiervon ein Bildschirmfoto.
Nach Beseitigung des Fehlers werden wir Ihnen ein kostenloses Update
zukommen lassen.
Für Ihre Mühe bedanken wir uns!</source>
        <translation>) has occurred in Tarnolo!
I will now repair this error by myself, and you
will be able to continue the game.

We (the authors) ask you, however, to tell us about this error
right away. The sooner we learn of such an error,
the faster we can fix it.
Please attach a screenshot of the current
game situation to your message.
Then please click the entry &gt;Show Cards&lt; that has now
appeared in the menu &gt;Game&lt;.   A box will then
show you all the cards still in play.
Please take a screenshot of it as well.
Once the error is fixed, we will send you
a free update.
Thank you for your trouble!</translation>
    </message>
    <message>
        <source>Möchtest Du die laufende Partie abbrechen?</source>
        <translation>Do you want to abandon the current match?</translation>
    </message>
</context>
<context>
    <name>Meldungen</name>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Menue</name>
    <message>
        <source>S&amp;elbst weiterspielen</source>
        <translation>Play On &amp;Yourself</translation>
    </message>
    <message>
        <source>&amp;Automatisch weiterspielen </source>
        <translation>&amp;Auto-Play the Rest </translation>
    </message>
    <message>
        <source>&amp;Ton aus</source>
        <translation>&amp;Mute Sound</translation>
    </message>
    <message>
        <source>Spiel &amp;abkürzen</source>
        <translation>Cut Game &amp;Short</translation>
    </message>
    <message>
        <source>&amp;Neue Partie beginnen</source>
        <translation>&amp;New Match</translation>
    </message>
    <message>
        <source>&amp;Karten zeigen</source>
        <translation>Show &amp;Cards</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Tarnolo &amp;beenden</source>
        <translation>&amp;Quit Tarnolo</translation>
    </message>
    <message>
        <source>&amp;Letzter Stich</source>
        <translation>&amp;Last Trick</translation>
    </message>
    <message>
        <source>&amp;Karte vorschlagen lassen</source>
        <translation>Suggest a Car&amp;d</translation>
    </message>
    <message>
        <source>Spielver&amp;lauf...</source>
        <translation>Game Re&amp;view...</translation>
    </message>
    <message>
        <source>&amp;Zurücknehmen</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Nochmal mit diesen Karten</source>
        <translation>Play These Cards &amp;Again</translation>
    </message>
    <message>
        <source>Spiel &amp;Nr. ...</source>
        <translation>&amp;Game No. ...</translation>
    </message>
    <message>
        <source>Ton (eingeschaltet)</source>
        <translation>Sound (on)</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Alleinspiel abbrechen</source>
        <translation>Stop automatic play</translation>
    </message>
    <message>
        <source>Automatisch spielen</source>
        <translation>Play automatically</translation>
    </message>
    <message>
        <source>Letzter Stich</source>
        <translation>Last trick</translation>
    </message>
    <message>
        <source>Kartenvorschlag</source>
        <translation>Suggest a card</translation>
    </message>
    <message>
        <source>Rest schenken</source>
        <translation>Give away the rest</translation>
    </message>
    <message>
        <source>Ton (ausgeschaltet)</source>
        <translation>Sound (off)</translation>
    </message>
    <message>
        <source>&amp;Ton an</source>
        <translation>Un&amp;mute Sound</translation>
    </message>
</context>
<context>
    <name>NamePanel</name>
    <message>
        <source>0 Pkt.</source>
        <translation>0 pts.</translation>
    </message>
</context>
<context>
    <name>Optionen</name>
    <message>
        <source>Anwender</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>Programmstart</name>
    <message>
        <source>%1 benötigt eine Mindestauflösung von 800*600 Punkten!</source>
        <translation>%1 needs a screen resolution of at least 800*600 pixels!</translation>
    </message>
    <message>
        <source>&amp;Ton aus</source>
        <translation>&amp;Sound off</translation>
    </message>
</context>
<context>
    <name>Protokoll</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>das Spiel ist schon zu Ende</source>
        <translation>the game is already over</translation>
    </message>
    <message>
        <source>kein Platz: %1</source>
        <translation>no slot: %1</translation>
    </message>
    <message>
        <source>auf Platz %1 liegt keine offene Karte</source>
        <translation>no face-up card lies in slot %1</translation>
    </message>
    <message>
        <source>Platz %1 gehört nicht dem Spieler am Zug</source>
        <translation>slot %1 does not belong to the player to move</translation>
    </message>
    <message>
        <source>wer die Karte wählte, passt nicht zum Spieler am Zug</source>
        <translation>who chose the card does not match the player to move</translation>
    </message>
    <message>
        <source>die Karte auf Platz %1 bedient nicht</source>
        <translation>the card in slot %1 does not follow suit</translation>
    </message>
    <message>
        <source>der Text ist kein Spielprotokoll</source>
        <translation>the text is not a game record</translation>
    </message>
    <message>
        <source>die Zeile %1 fehlt</source>
        <translation>the line %1 is missing</translation>
    </message>
    <message>
        <source>keine Zahl von %1 bis %2: %3</source>
        <translation>not a number from %1 to %2: %3</translation>
    </message>
    <message>
        <source>die Zeile %1 nimmt %2 Angaben</source>
        <translation>the line %1 takes %2 values</translation>
    </message>
    <message>
        <source>nach %1 folgt nichts mehr</source>
        <translation>nothing may follow %1</translation>
    </message>
    <message>
        <source>die Zeile %1 steht zweimal da</source>
        <translation>the line %1 appears twice</translation>
    </message>
    <message>
        <source>unbekannte Zeile %1</source>
        <translation>unknown line %1</translation>
    </message>
    <message>
        <source>ein Spielprotokoll einer anderen Version (%1)</source>
        <translation>a game record of another version (%1)</translation>
    </message>
    <message>
        <source>die Zeile %1 nennt keine Option</source>
        <translation>the line %1 names no option</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>die Option %1 steht zweimal da</source>
        <translation>the option %1 appears twice</translation>
    </message>
    <message>
        <source>kein Wert der Option %1: %2</source>
        <translation>not a value of the option %1: %2</translation>
    </message>
    <message>
        <source>die Karten stehen vor der Blattnummer</source>
        <translation>the cards come before the deal number</translation>
    </message>
    <message>
        <source>unbekannte Karte %1</source>
        <translation>unknown card %1</translation>
    </message>
    <message>
        <source>die Karten sind nicht das Blatt Nr. %1 (Platz %2)</source>
        <translation>the cards are not deal no. %1 (slot %2)</translation>
    </message>
    <message>
        <source>der Trumpf steht vor den Karten oder der Vorhand</source>
        <translation>the trump comes before the cards or the forehand</translation>
    </message>
    <message>
        <source>unbekannter Trumpf %1</source>
        <translation>unknown trump %1</translation>
    </message>
    <message>
        <source>ein Zug vor dem Trumpf</source>
        <translation>a move before the trump</translation>
    </message>
    <message>
        <source>unbekannte Herkunft %1</source>
        <translation>unknown origin %1</translation>
    </message>
    <message>
        <source>regelwidriger Zug: %1</source>
        <translation>illegal move: %1</translation>
    </message>
    <message>
        <source>abgekürzt werden kann nur, wenn der Mensch einen Stich beginnt</source>
        <translation>a game can be cut short only when the human leads to a trick</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>Spiel</name>
    <message>
        <source>Fortsetzen: %1. Spiel, %2:%3</source>
        <translation>Continue: game %1, %2:%3</translation>
    </message>
    <message>
        <source>Keine Partie zum Fortsetzen gespeichert</source>
        <translation>No match saved to continue</translation>
    </message>
    <message>
        <source>Tarnolo %1. Stich</source>
        <translation>Tarnolo, trick %1</translation>
    </message>
    <message>
        <source>Du kamst raus.</source>
        <translation>You led.</translation>
    </message>
    <message>
        <source>%1 kam raus.</source>
        <translation>%1 led.</translation>
    </message>
    <message>
        <source>Es wurde noch kein kompletter Stich gespielt</source>
        <translation>No complete trick has been played yet</translation>
    </message>
    <message>
        <source>%1 [%2. Spiel]</source>
        <translation>%1 [game %2]</translation>
    </message>
    <message>
        <source>%1 Pkt.</source>
        <translation>%1 pts.</translation>
    </message>
    <message>
        <source>Du musst %1 bedienen</source>
        <translation>You must follow %1</translation>
    </message>
    <message>
        <source>Du musst jetzt %1 bedienen</source>
        <translation>Now you must follow %1</translation>
    </message>
    <message>
        <source>Du musst %1 zugeben</source>
        <translation>You have to play %1 here</translation>
    </message>
    <message>
        <source>Trumpf</source>
        <translation>trump</translation>
    </message>
    <message>
        <source>Auch %1 sind Trumpf</source>
        <translation>%1 are trumps too</translation>
    </message>
    <message>
        <source>%1 Augen</source>
        <translation>%1 card pts.</translation>
    </message>
    <message>
        <source>%1 spielt Grand!</source>
        <translation>%1 plays Grand!</translation>
    </message>
    <message>
        <source>%1 bestimmt %2 zum Trumpf!</source>
        <translation>%1 names %2 as trump!</translation>
    </message>
</context>
<context>
    <name>Spielende</name>
    <message>
        <source>Spiel Nr. %1</source>
        <translation>Game no. %1</translation>
    </message>
    <message>
        <source>Zwischenstand: %1</source>
        <translation>Score so far: %1</translation>
    </message>
    <message>
        <source>Neuer Zwischenstand: %1</source>
        <translation>New score: %1</translation>
    </message>
    <message>
        <source>%1 - Partie beendet</source>
        <translation>%1 - Match over</translation>
    </message>
    <message>
        <source>Gratulation!
Diese Partie hast Du gewonnen!
Endstand: %1</source>
        <translation>Congratulations!
You have won this match!
Final score: %1</translation>
    </message>
    <message>
        <source>Diese Partie würde unentschieden enden!
Wie wär&apos;s mit einem Entscheidungsspiel?</source>
        <translation>This match would end in a tie!
How about a deciding game?</translation>
    </message>
    <message>
        <source>Diese Partie hast Du verloren!

Endstand: %1</source>
        <translation>You have lost this match!

Final score: %1</translation>
    </message>
</context>
<context>
    <name>Spielliste</name>
    <message>
        <source>remis</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>Schneider</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>mit Zurücknahme</source>
        <translation>with take-back</translation>
    </message>
    <message>
        <source>Wiederholung, nicht gezählt</source>
        <translation>replay, not counted</translation>
    </message>
    <message>
        <source>Augen %1</source>
        <translation>Card points %1</translation>
    </message>
    <message>
        <source>Punkte %1</source>
        <translation>Points %1</translation>
    </message>
    <message>
        <source>Stand %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Blatt Nr.</source>
        <translation>Deal no.</translation>
    </message>
    <message>
        <source>Vorhand</source>
        <translation>Forehand</translation>
    </message>
    <message>
        <source>Trumpf</source>
        <translation>Trump</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Schneider/Schwarz</source>
        <translation>Schneider/Schwarz</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>SpiellisteFenster</name>
    <message>
        <source>Spielliste speichern</source>
        <translation>Save Score Sheet</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv);;Alle Dateien (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>%1 - Spielliste</source>
        <translation>%1 - Score Sheet</translation>
    </message>
    <message>
        <source>Spielliste</source>
        <translation>Score sheet</translation>
    </message>
    <message>
        <source>Noch kein Spiel in dieser Partie</source>
        <translation>No game in this match yet</translation>
    </message>
    <message>
        <source>Ein Spiel je Zeile</source>
        <translation>One game per row</translation>
    </message>
    <message>
        <source>Verlauf der Partie</source>
        <translation>Course of the match</translation>
    </message>
    <message>
        <source>Noch kein Spiel</source>
        <translation>No game yet</translation>
    </message>
    <message>
        <source>Stand nach Spiel %1: %2 %3, %4 %5</source>
        <translation>Score after game %1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Als &amp;CSV speichern...</source>
        <translation>Save as &amp;CSV...</translation>
    </message>
    <message>
        <source>Spiel&amp;verlauf...</source>
        <translation>Game &amp;history...</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Der Verlauf dieses Spiels ist beschädigt und kann nicht gezeigt werden.</source>
        <translation>The record of this game is damaged and cannot be shown.</translation>
    </message>
    <message>
        <source>Die Spielliste konnte nicht gespeichert werden:
%1
%2</source>
        <translation>The score sheet could not be saved:
%1
%2</translation>
    </message>
</context>
<context>
    <name>SpiellistenModell</name>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Statistik</name>
    <message>
        <source>Einsteiger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Meister</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Profi</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>%1 gewonnen, %2 verloren, %3 remis</source>
        <translation>%1 won, %2 lost, %3 drawn</translation>
    </message>
    <message>
        <source>%1 gegeben, %2 bekommen</source>
        <translation>%1 inflicted, %2 suffered</translation>
    </message>
    <message>
        <source>%1 Punkte, %2 Augen, %3 (Blatt %4)</source>
        <translation>%1 points, %2 card points, %3 (deal %4)</translation>
    </message>
    <message>
        <source>Alle Spiele</source>
        <translation>All games</translation>
    </message>
    <message>
        <source>%1, Skatregeln</source>
        <translation>%1, Skat rules</translation>
    </message>
    <message>
        <source>%1, einfache Zählung</source>
        <translation>%1, simple count</translation>
    </message>
    <message>
        <source>Spiele mit Zurücknahme</source>
        <translation>Games with take-backs</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Als Vorhand</source>
        <translation>As forehand</translation>
    </message>
    <message>
        <source>Als Hinterhand</source>
        <translation>As rearhand</translation>
    </message>
    <message>
        <source>Trumpf %1</source>
        <translation>Trump %1</translation>
    </message>
    <message>
        <source>jetzt %1, höchstens %2</source>
        <translation>now %1, best %2</translation>
    </message>
    <message>
        <source>Schneider</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Augen im Durchschnitt</source>
        <translation>Average card points</translation>
    </message>
    <message>
        <source>Partien</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>%1 gewonnen, %2 verloren, %3 unentschieden</source>
        <translation>%1 won, %2 lost, %3 tied</translation>
    </message>
    <message>
        <source>Gewonnene Spiele in Folge</source>
        <translation>Games won in a row</translation>
    </message>
    <message>
        <source>Gewonnene Partien in Folge</source>
        <translation>Matches won in a row</translation>
    </message>
    <message>
        <source>Bestes Spiel</source>
        <translation>Best game</translation>
    </message>
    <message>
        <source>Schlechtestes Spiel</source>
        <translation>Worst game</translation>
    </message>
</context>
<context>
    <name>StatistikFenster</name>
    <message>
        <source>Möchtest Du die Statistik wirklich zurücksetzen?
Alle gezählten Spiele und Partien gehen verloren.</source>
        <translation>Do you really want to reset the statistics?
All games and matches counted so far will be lost.</translation>
    </message>
    <message>
        <source>%1 - Statistik</source>
        <translation>%1 - Statistics</translation>
    </message>
    <message>
        <source>&amp;Spiele:</source>
        <translation>&amp;Games:</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Kennzahl</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Kennzahlen</source>
        <translation>Key figures</translation>
    </message>
    <message>
        <source>Augen der letzten Spiele</source>
        <translation>Card points of the last games</translation>
    </message>
    <message>
        <source>&amp;Zurücksetzen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Noch kein Spiel gezählt</source>
        <translation>No game counted yet</translation>
    </message>
    <message>
        <source>Die letzten %1 Spiele</source>
        <translation>The last %1 games</translation>
    </message>
</context>
<context>
    <name>Statistikdatei</name>
    <message>
        <source>unbekannte Art: %1</source>
        <translation>unknown kind: %1</translation>
    </message>
    <message>
        <source>zu kurz</source>
        <translation>too short</translation>
    </message>
    <message>
        <source>keine Zahl: %1</source>
        <translation>not a number: %1</translation>
    </message>
    <message>
        <source>zu lang</source>
        <translation>too long</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>doppelte Gruppe</source>
        <translation>group given twice</translation>
    </message>
    <message>
        <source>unbekannt: %1</source>
        <translation>unknown: %1</translation>
    </message>
    <message>
        <source>Zeile 1: keine Statistik dieser Version</source>
        <translation>line 1: no statistics of this version</translation>
    </message>
    <message>
        <source>unvollständig</source>
        <translation>incomplete</translation>
    </message>
</context>
<context>
    <name>Statistikdiagramme</name>
    <message>
        <source>Verlauf der Partie</source>
        <translation>Course of the match</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Augen der letzten Spiele</source>
        <translation>Card points of the last games</translation>
    </message>
    <message>
        <source>Spiel (das letzte rechts)</source>
        <translation>Game (the latest on the right)</translation>
    </message>
    <message>
        <source>Augen</source>
        <translation>Card points</translation>
    </message>
</context>
<context>
    <name>TischAnsicht</name>
    <message>
        <source>Kartenpaket</source>
        <translation>Card pack</translation>
    </message>
</context>
<context>
    <name>TischZugang</name>
    <message>
        <source>Kartentisch</source>
        <translation>Card table</translation>
    </message>
    <message>
        <source>fliegende Karte</source>
        <translation>flying card</translation>
    </message>
    <message>
        <source>am Zug</source>
        <translation>to play</translation>
    </message>
    <message>
        <source>Trumpf %1</source>
        <translation>Trump: %1</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>Verlauf</name>
    <message>
        <source> (nach dem Vorschlag)</source>
        <translation> (as suggested)</translation>
    </message>
    <message>
        <source> (automatisch gespielt)</source>
        <translation> (played automatically)</translation>
    </message>
    <message>
        <source>Das Blatt, wie es gegeben wurde (%1 Züge).</source>
        <translation>The cards as they were dealt (%1 moves).</translation>
    </message>
    <message>
        <source>Zug %1 von %2: Du spielst %3</source>
        <translation>Move %1 of %2: you play %3</translation>
    </message>
    <message>
        <source>Zug %1 von %2: %3 spielt %4</source>
        <translation>Move %1 of %2: %3 plays %4</translation>
    </message>
    <message>
        <source>, Du nimmst den Stich</source>
        <translation>, you take the trick</translation>
    </message>
    <message>
        <source>, %1 nimmt den Stich</source>
        <translation>, %1 takes the trick</translation>
    </message>
    <message>
        <source> (%1 Auge)</source>
        <translation> (%1 card point)</translation>
    </message>
    <message>
        <source> (%1 Augen)</source>
        <translation> (%1 card points)</translation>
    </message>
    <message>
        <source>noch keiner</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>Trumpf: %1 · Augen: Du %2, %3 %4 · Stiche: Du %5, %3 %6</source>
        <translation>Trump: %1 · Card points: you %2, %3 %4 · Tricks: you %5, %3 %6</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>%1 Unter</source>
        <translation>Unter of %1</translation>
    </message>
    <message>
        <source>%1 Bube</source>
        <translation>Jack of %1</translation>
    </message>
    <message>
        <source>%1 7</source>
        <translation>7 of %1</translation>
    </message>
    <message>
        <source>%1 8</source>
        <translation>8 of %1</translation>
    </message>
    <message>
        <source>%1 9</source>
        <translation>9 of %1</translation>
    </message>
    <message>
        <source>%1 Dame</source>
        <translation>Queen of %1</translation>
    </message>
    <message>
        <source>%1 König</source>
        <translation>King of %1</translation>
    </message>
    <message>
        <source>%1 Zehn</source>
        <translation>Ten of %1</translation>
    </message>
    <message>
        <source>%1 Ass</source>
        <translation>Ace of %1</translation>
    </message>
    <message>
        <source>%1 Ober</source>
        <translation>Ober of %1</translation>
    </message>
    <message>
        <source>Dein Stapel %1</source>
        <translation>Your pile %1</translation>
    </message>
    <message>
        <source>Stapel %1 von %2</source>
        <translation>%2&apos;s pile %1</translation>
    </message>
    <message>
        <source>verdeckt, untere Karte, %1</source>
        <translation>face down, lower card, %1</translation>
    </message>
    <message>
        <source>verdeckt, obere Karte, %1</source>
        <translation>face down, upper card, %1</translation>
    </message>
    <message>
        <source>offen, untere Karte, %1</source>
        <translation>face up, lower card, %1</translation>
    </message>
    <message>
        <source>offen, obere Karte, %1</source>
        <translation>face up, upper card, %1</translation>
    </message>
    <message>
        <source>Platz für Deine ausgespielte Karte</source>
        <translation>Place for your played card</translation>
    </message>
    <message>
        <source>Platz für %1&apos;s ausgespielte Karte</source>
        <translation>Place for %1&apos;s played card</translation>
    </message>
    <message>
        <source>Deine Karte</source>
        <translation>Your card</translation>
    </message>
    <message>
        <source>%1&apos;s Karte</source>
        <translation>%1&apos;s card</translation>
    </message>
    <message>
        <source>Stich ging an Dich.</source>
        <translation>You took the trick.</translation>
    </message>
    <message>
        <source>Stich ging an %1.</source>
        <translation>%1 took the trick.</translation>
    </message>
    <message>
        <source>verdeckte Karte</source>
        <translation>face-down card</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>leerer Stapel</source>
        <translation>empty pile</translation>
    </message>
</context>
<context>
    <name>Zahlen</name>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
</context>
<context>
    <name>Zahlwort</name>
    <message>
        <source>vierzehn</source>
        <translation>fourteen</translation>
    </message>
    <message>
        <source>einen</source>
        <translation>one</translation>
    </message>
    <message>
        <source>einem</source>
        <translation>one</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>two</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>three</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>four</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>five</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>zehn</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>elf</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>zwölf</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>dreizehn</source>
        <translation>thirteen</translation>
    </message>
    <message>
        <source>vieren</source>
        <translation>four</translation>
    </message>
</context>
<context>
    <name>abrech</name>
    <message>
        <source>weinende Figur</source>
        <translation>weeping figure</translation>
    </message>
    <message>
        <source>jubelnde Figur</source>
        <translation>cheering figure</translation>
    </message>
    <message>
        <source>&amp;Letzter Stich</source>
        <translation>&amp;Last trick</translation>
    </message>
    <message>
        <source>Spiel&amp;verlauf</source>
        <translation>Game &amp;history</translation>
    </message>
    <message>
        <source>&amp;Nochmal mit diesen Karten</source>
        <translation>&amp;Again with these cards</translation>
    </message>
    <message>
        <source>&amp;Partie fortsetzen</source>
        <translation>&amp;Continue match</translation>
    </message>
    <message>
        <source>&amp;Spielliste</source>
        <translation>Score &amp;sheet</translation>
    </message>
</context>
<context>
    <name>frmAtout</name>
    <message>
        <source>Tarnolo - Trumpfauswahl</source>
        <translation>Tarnolo - Choose Trump</translation>
    </message>
    <message>
        <source>Trumpf-Vorschlag</source>
        <translation>Suggest a trump</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 ansagen</source>
        <translation>Declare %1</translation>
    </message>
</context>
<context>
    <name>frmContainer</name>
    <message>
        <source>Kartenbilder: die Kartendecks „XSkat German“ und „Paris“ des KDE-Pakets kdegames-card-data-kf5 (GPL-2+). Rückseiten, Symbole und Figuren wurden für Tarnolo gezeichnet (GPL-3+).</source>
        <translation>Card pictures: the card decks “XSkat German” and “Paris” of the KDE package kdegames-card-data-kf5 (GPL-2+). Backs, symbols and figures were drawn for Tarnolo (GPL-3+).</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>Version %1
Skat zu zweit gegen den Computer

Tarnolo ist freie Software: Du darfst es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und verändern. Es wird ohne jede Gewährleistung weitergegeben.

</source>
        <translation>Version %1
Two-player Skat against the computer

Tarnolo is free software: you may pass it on and change it under the terms of the GNU General Public License, version 3 or any later version. It comes without any warranty.

</translation>
    </message>
    <message>
        <source>Info zu %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmKontakt</name>
    <message>
        <source>Die Webseite konnte nicht geöffnet werden. Gib die Adresse bitte selbst in Deinem Browser ein:
%1</source>
        <translation>The web page could not be opened. Please type the address into your browser yourself:
%1</translation>
    </message>
    <message>
        <source>Die Macher von Tarnolo erreichst Du per E-Mail:
%1</source>
        <translation>You can reach the makers of Tarnolo by e-mail:
%1</translation>
    </message>
    <message>
        <source>Tarnolo im Internet:
%1</source>
        <translation>Tarnolo on the web:
%1</translation>
    </message>
    <message>
        <source>Für diese Ausgabe von Tarnolo ist keine Webseite und keine Kontaktadresse hinterlegt.</source>
        <translation>This edition of Tarnolo comes with no web page and no contact address.</translation>
    </message>
    <message>
        <source>Fragen zum Spiel beantwortet die Hilfe (F1). Fehler meldest Du am besten dort, woher Du Tarnolo bekommen hast, zum Beispiel bei Deiner Linux-Distribution.</source>
        <translation>The help (F1) answers questions about the game. Bugs are best reported where you got Tarnolo from, for example to your Linux distribution.</translation>
    </message>
    <message>
        <source>Autorenkontakt</source>
        <translation>Contact the Authors</translation>
    </message>
    <message>
        <source>Tarnolo-Logo</source>
        <translation>Tarnolo logo</translation>
    </message>
    <message>
        <source>&amp;Webseite öffnen</source>
        <translation>Open &amp;web page</translation>
    </message>
    <message>
        <source>Webseite öffnen</source>
        <translation>Open web page</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmOptionen</name>
    <message>
        <source>Sprachausgabe</source>
        <translation>Speech</translation>
    </message>
    <message>
        <source>Geräusche</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>Schneider</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Schneider bei weniger als 31 Punkte</source>
        <translation>Schneider with fewer than 31 points</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Schwarz bei 0 Augen und keinen Stich</source>
        <translation>Schwarz with 0 card points and no trick</translation>
    </message>
    <message>
        <source>Grand</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Grand (Buben sind Trumpf)</source>
        <translation>Grand (only the Jacks are trump)</translation>
    </message>
    <message>
        <source>Sp&amp;ielabrechnung nach Skatregeln</source>
        <translation>Score games by S&amp;kat rules</translation>
    </message>
    <message>
        <source>Grand zulässig</source>
        <translation>Grand allowed</translation>
    </message>
    <message>
        <source>Buben als alleiniger Trumpf möglich</source>
        <translation>The Jacks may be the only trumps</translation>
    </message>
    <message>
        <source>Remis zulässig</source>
        <translation>Draws allowed</translation>
    </message>
    <message>
        <source>Unentschieden (60:60 Punkte)</source>
        <translation>A tie (60:60 points)</translation>
    </message>
    <message>
        <source>Animationseffekte</source>
        <translation>Animation effects</translation>
    </message>
    <message>
        <source>Karten optisch über den Bildschirm wandern lassen</source>
        <translation>Let the cards glide across the screen</translation>
    </message>
    <message>
        <source>A&amp;ugen mitzählen</source>
        <translation>Count card p&amp;oints</translation>
    </message>
    <message>
        <source>Augenwerte der gewonnenen Stiche anzeigen</source>
        <translation>Show the card points of the tricks won</translation>
    </message>
    <message>
        <source>&amp;Tastaturbedienung zulassen</source>
        <translation>Allow &amp;keyboard control</translation>
    </message>
    <message>
        <source>Steuerung des gesammten Spiels auch über Tastatur möglich</source>
        <translation>Lets you play the whole game from the keyboard too</translation>
    </message>
    <message>
        <source>&amp;Hinweisboxen bestätigen</source>
        <translation>Confirm &amp;message boxes</translation>
    </message>
    <message>
        <source>Hinweisfenster verschwinden erst nach Klicken der OK-Schaltfläche</source>
        <translation>Message windows stay until you click their OK button</translation>
    </message>
    <message>
        <source>S&amp;tartbildschirm nach Programmstart</source>
        <translation>Show welcome screen at s&amp;tart</translation>
    </message>
    <message>
        <source>Nach Programmstart Auswahlfenster anzeigen</source>
        <translation>Show a window of choices when the program starts</translation>
    </message>
    <message>
        <source>Karten mit dem &amp;Fenster vergrößern</source>
        <translation>Enlarge cards with the &amp;window</translation>
    </message>
    <message>
        <source>Karten, Namensfelder und Schriften wachsen mit dem Fenster</source>
        <translation>Cards, name fields and fonts grow with the window</translation>
    </message>
    <message>
        <source>&amp;Zurücknehmen erlauben</source>
        <translation>Allow &amp;undo</translation>
    </message>
    <message>
        <source>Die eigene letzte Karte samt den Antworten des Computers zurücknehmen (Strg+Z)</source>
        <translation>Take back your last card together with the computer&apos;s replies (Ctrl+Z)</translation>
    </message>
    <message>
        <source>S&amp;pielstärke:</source>
        <translation>Playing s&amp;trength:</translation>
    </message>
    <message>
        <source>Einsteiger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Profi</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>Meister</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>&amp;Kartensatz</source>
        <translation>&amp;Card set</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Franz. Motive: Karo, Herz, Pik und Kreuz</source>
        <translation>French suits: Diamonds, Hearts, Spades and Clubs</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Deutsche Motive: Schellen, Rot, Grün und Eicheln</source>
        <translation>German suits: Bells, Hearts, Leaves and Acorns</translation>
    </message>
    <message>
        <source>%1 - Optionen</source>
        <translation>%1 - Options</translation>
    </message>
    <message>
        <source>&amp;Allgemein</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>A&amp;brechnung</source>
        <translation>&amp;Scoring</translation>
    </message>
    <message>
        <source>&amp;Oberfläche/Bedienung</source>
        <translation>&amp;Interface/Controls</translation>
    </message>
    <message>
        <source>&amp;Spielernamen:</source>
        <translation>Player &amp;names:</translation>
    </message>
    <message>
        <source>&amp;Computer:</source>
        <translation>&amp;Computer:</translation>
    </message>
    <message>
        <source>A&amp;nwender:</source>
        <translation>&amp;Human:</translation>
    </message>
    <message>
        <source>Mensch</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Zufällig bestimmen</source>
        <translation>Decide at random</translation>
    </message>
    <message>
        <source>&amp;Vorhand:</source>
        <translation>Fo&amp;rehand:</translation>
    </message>
    <message>
        <source>To&amp;n:</source>
        <translation>So&amp;und:</translation>
    </message>
    <message>
        <source>Wert zwischen 1 und 999999 Punkte</source>
        <translation>A value between 1 and 999999 points</translation>
    </message>
    <message>
        <source>&amp;Partieende bei:</source>
        <translation>&amp;End of match at:</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>points</translation>
    </message>
    <message>
        <source>&amp;Sonderpunkte für:</source>
        <translation>Bonus &amp;points for:</translation>
    </message>
    <message>
        <source>Spi&amp;elregeln:</source>
        <translation>Game &amp;rules:</translation>
    </message>
    <message>
        <source>&amp;Rückseite...</source>
        <translation>Card &amp;back...</translation>
    </message>
    <message>
        <source>Regelt die Geschwindigkeit der Kartenanimationen</source>
        <translation>Sets the speed of the card animations</translation>
    </message>
    <message>
        <source>-   Animationsgeschwindigkeit   +</source>
        <translation>-   Animation speed   +</translation>
    </message>
    <message>
        <source>Animationsgeschwindigkeit</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Sprache &amp;der Oberfläche:</source>
        <translation>Interface &amp;language:</translation>
    </message>
    <message>
        <source>Wirkt ab dem nächsten Programmstart.</source>
        <translation>Takes effect the next time Tarnolo starts.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Fenster schließen</source>
        <translation>Apply the changes and close the window</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fenster schließen und Änderungen verwerfen</source>
        <translation>Close the window and discard the changes</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>Änderungen Rückgängig machen</source>
        <translation>Undo the changes</translation>
    </message>
</context>
<context>
    <name>frmRueckseiten</name>
    <message>
        <source>%1 - Kartenrückseiten</source>
        <translation>%1 - Card Backs</translation>
    </message>
    <message>
        <source>Rückseite %1</source>
        <translation>Card back %1</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Rückseite bei jedem Spiel zufällig wählen</source>
        <translation>Pick a &amp;random back for every game</translation>
    </message>
    <message>
        <source>gewählt</source>
        <translation>selected</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>Willkommen bei Tarnolo!

Möchtest Du eine neue Partie beginnen, die zuletzt gespeicherte Partie fortsetzen oder zuerst die Optionen einstellen?</source>
        <translation>Welcome to Tarnolo!

Would you like to start a new match, continue the match you saved last, or set the options first?</translation>
    </message>
    <message>
        <source>&amp;Neue Partie</source>
        <translation>&amp;New match</translation>
    </message>
    <message>
        <source>Spiel starten</source>
        <translation>Start playing</translation>
    </message>
    <message>
        <source>&amp;Fortsetzen</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Spieleinstellungen</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>Dieses Fenster beim nächsten Start nicht mehr anzeigen</source>
        <translation>Don&apos;t show this window at the next start</translation>
    </message>
    <message>
        <source>Dieses Fenster zukünftig nicht mehr anzeigen</source>
        <translation>Don&apos;t show this window again</translation>
    </message>
</context>
<context>
    <name>frmTrumpf</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmVerlauf</name>
    <message>
        <source>Deine Karten</source>
        <translation>Your cards</translation>
    </message>
    <message>
        <source>keine offen</source>
        <translation>none face up</translation>
    </message>
</context>
<context>
    <name>hfo</name>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Statistik...</source>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <source>S&amp;pielliste...</source>
        <translation>Score s&amp;heet...</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Suchen...</source>
        <translation>&amp;Search...</translation>
    </message>
    <message>
        <source>&amp;Hilfe benutzen</source>
        <translation>&amp;Using Help</translation>
    </message>
    <message>
        <source>&amp;Autorenkontakt</source>
        <translation>Con&amp;tact the Authors</translation>
    </message>
    <message>
        <source>&amp;Boss kommt &lt;ESC&gt;</source>
        <translation>&amp;Boss is coming &lt;ESC&gt;</translation>
    </message>
    <message>
        <source>&amp;Info... </source>
        <translation>&amp;About... </translation>
    </message>
</context>
<context>
    <name>stichanz</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tarnolo::frmVerlauf</name>
    <message>
        <source>Spielverlauf</source>
        <translation>Game review</translation>
    </message>
    <message>
        <source>%1. Spiel, Blatt Nr. %2</source>
        <translation>Game %1, deal no. %2</translation>
    </message>
    <message>
        <source>Tisch</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>&amp;Ab hier weiterspielen</source>
        <translation>&amp;Play on from here</translation>
    </message>
    <message>
        <source>Dieses Spiel ab dem gezeigten Zug selbst weiterspielen (zählt nicht für die Partie)</source>
        <translation>Play this game on yourself from the move shown (does not count for the match)</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zum Anfang (Pos1)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Einen Zug zurück (Pfeil links)</source>
        <translation>One move back (Left arrow)</translation>
    </message>
    <message>
        <source>Einen Zug weiter (Pfeil rechts)</source>
        <translation>One move on (Right arrow)</translation>
    </message>
    <message>
        <source>Zum Ende (Ende)</source>
        <translation>To the end (End)</translation>
    </message>
    <message>
        <source>Zug</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>&amp;Verdeckte Karten zeigen</source>
        <translation>&amp;Show face-down cards</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>A&amp;nalysis</translation>
    </message>
    <message>
        <source>Analyse a&amp;bbrechen</source>
        <translation>Stop anal&amp;ysis</translation>
    </message>
    <message>
        <source>Fortschritt der Analyse</source>
        <translation>Progress of the analysis</translation>
    </message>
    <message>
        <source>Teure Entscheidungen</source>
        <translation>Costly decisions</translation>
    </message>
    <message>
        <source>Der Meister rechnet …</source>
        <translation>The Master is calculating …</translation>
    </message>
    <message>
        <source>Trumpfwahl: Du hast %1 gewählt. %2</source>
        <translation>Trump choice: you chose %1. %2</translation>
    </message>
    <message>
        <source>Zug %1: Du hast %2 gespielt. %3</source>
        <translation>Move %1: you played %2. %3</translation>
    </message>
    <message>
        <source>Die Analyse wurde abgebrochen.</source>
        <translation>The analysis was stopped.</translation>
    </message>
    <message>
        <source> Die Zahlen sind Schätzungen des Meisters, keine sicheren Werte.</source>
        <translation> The figures are the Master&apos;s estimates, not certain values.</translation>
    </message>
    <message>
        <source>Die Analyse lässt den Meister jede Deiner Entscheidungen nachrechnen, nur mit dem, was Du damals sehen konntest. Ihre Zahlen sind Schätzungen aus vielen zufälligen Verteilungen der verdeckten Karten.</source>
        <translation>The analysis lets the Master recalculate each of your decisions, using only what you could see at the time. Its figures are estimates from many random distributions of the face-down cards.</translation>
    </message>
</context>
</TS>
