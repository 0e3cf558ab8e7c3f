<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ControlWords</name>
    <message>
        <source>Sets up and calibrates a QX-2700 process meter</source>
        <translation>Richtet ein QX-2700-Prozessanzeigegerät ein und kalibriert es</translation>
    </message>
    <message>
        <source>What the program did last</source>
        <translation>Was das Programm zuletzt getan hat</translation>
    </message>
    <message>
        <source>Saves the program settings and quits</source>
        <translation>Speichert die Programmeinstellungen und beendet das Programm</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The program&apos;s pages</source>
        <translation>Die Seiten des Programms</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibrates the meter&apos;s input points and cold junction</source>
        <translation>Kalibriert die Eingangspunkte und die Vergleichsstelle des Geräts</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>The meter&apos;s input settings</source>
        <translation>Die Eingangseinstellungen des Geräts</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Settings summary and configuration files</source>
        <translation>Übersicht der Einstellungen und Konfigurationsdateien</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Serial port and program options</source>
        <translation>Serielle Schnittstelle und Programmoptionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to use the program</source>
        <translation>Wie das Programm bedient wird</translation>
    </message>
    <message>
        <source>Thermocouple calibration points</source>
        <translation>Kalibrierpunkte Thermoelement</translation>
    </message>
    <message>
        <source>Pick the thermocouple point; the last one calibrated is shown in dark red</source>
        <translation>Wählen Sie den Thermoelementpunkt; der zuletzt kalibrierte steht in Dunkelrot</translation>
    </message>
    <message>
        <source>Current calibration points</source>
        <translation>Kalibrierpunkte Strom</translation>
    </message>
    <message>
        <source>Pick the current point; the last one calibrated is shown in dark red</source>
        <translation>Wählen Sie den Strompunkt; der zuletzt kalibrierte steht in Dunkelrot</translation>
    </message>
    <message>
        <source>Voltage calibration points</source>
        <translation>Kalibrierpunkte Spannung</translation>
    </message>
    <message>
        <source>Pick the voltage point; the last one calibrated is shown in dark red</source>
        <translation>Wählen Sie den Spannungspunkt; der zuletzt kalibrierte steht in Dunkelrot</translation>
    </message>
    <message>
        <source>Calibrate thermocouple point</source>
        <translation>Thermoelementpunkt kalibrieren</translation>
    </message>
    <message>
        <source>Calibrates the chosen thermocouple point with its signal applied</source>
        <translation>Kalibriert den gewählten Thermoelementpunkt bei angelegtem Signal</translation>
    </message>
    <message>
        <source>Calibrate current point</source>
        <translation>Strompunkt kalibrieren</translation>
    </message>
    <message>
        <source>Calibrates the chosen current point with its signal applied</source>
        <translation>Kalibriert den gewählten Strompunkt bei angelegtem Signal</translation>
    </message>
    <message>
        <source>Calibrate voltage point</source>
        <translation>Spannungspunkt kalibrieren</translation>
    </message>
    <message>
        <source>Calibrates the chosen voltage point with its signal applied</source>
        <translation>Kalibriert den gewählten Spannungspunkt bei angelegtem Signal</translation>
    </message>
    <message>
        <source>Calibrates the cold junction by the meter&apos;s own reading</source>
        <translation>Kalibriert die Vergleichsstelle nach der eigenen Messung des Geräts</translation>
    </message>
    <message>
        <source>Calibrates the cold junction at the reference temperature</source>
        <translation>Kalibriert die Vergleichsstelle bei der Referenztemperatur</translation>
    </message>
    <message>
        <source>The reference temperature in degrees Celsius</source>
        <translation>Die Referenztemperatur in Grad Celsius</translation>
    </message>
    <message>
        <source>The meter&apos;s TCD value after a cold junction calibration</source>
        <translation>Der TCD-Wert des Geräts nach einer Kalibrierung der Vergleichsstelle</translation>
    </message>
    <message>
        <source>The meter&apos;s TCJ value after a cold junction calibration</source>
        <translation>Der TCJ-Wert des Geräts nach einer Kalibrierung der Vergleichsstelle</translation>
    </message>
    <message>
        <source>Calibration record</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>The open record&apos;s references, readings and verdicts</source>
        <translation>Referenzen, Anzeigen und Bewertungen des offenen Protokolls</translation>
    </message>
    <message>
        <source>Reference standards</source>
        <translation>Referenznormale</translation>
    </message>
    <message>
        <source>The reference standards of the register, with their due dates</source>
        <translation>Die Referenznormale des Verzeichnisses mit ihren Fälligkeitsdaten</translation>
    </message>
    <message>
        <source>Starts a calibration record: references, decision rule and meter</source>
        <translation>Beginnt ein Kalibrierprotokoll: Referenzen, Entscheidungsregel und Gerät</translation>
    </message>
    <message>
        <source>The calibration record open now</source>
        <translation>Das jetzt offene Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>The point whose readings are typed</source>
        <translation>Der Punkt, dessen Anzeigen eingegeben werden</translation>
    </message>
    <message>
        <source>The ID of the reference standard applied at this point</source>
        <translation>Die ID des an diesem Punkt angelegten Referenznormals</translation>
    </message>
    <message>
        <source>The input this point stands for</source>
        <translation>Der Eingangswert, für den dieser Punkt steht</translation>
    </message>
    <message>
        <source>The value the reference standard applies</source>
        <translation>Der Wert, den das Referenznormal anlegt</translation>
    </message>
    <message>
        <source>The meter&apos;s reading before calibrating, from its display</source>
        <translation>Die Anzeige des Geräts vor dem Kalibrieren, von seinem Display</translation>
    </message>
    <message>
        <source>The meter&apos;s reading after calibrating, from its display</source>
        <translation>Die Anzeige des Geräts nach dem Kalibrieren, von seinem Display</translation>
    </message>
    <message>
        <source>Keeps the point&apos;s readings in the record</source>
        <translation>Übernimmt die Anzeigen des Punkts ins Protokoll</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Each point&apos;s errors and verdict, and the overall verdict</source>
        <translation>Abweichungen und Bewertung jedes Punkts und die Gesamtbewertung</translation>
    </message>
    <message>
        <source>Remarks for the certificate</source>
        <translation>Bemerkungen für den Kalibrierschein</translation>
    </message>
    <message>
        <source>Closes the record and saves its certificate as a PDF</source>
        <translation>Schließt das Protokoll und speichert seinen Kalibrierschein als PDF</translation>
    </message>
    <message>
        <source>Starts a calibration record</source>
        <translation>Beginnt ein Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>The IDs of the reference standards used, from the register</source>
        <translation>Die IDs der verwendeten Referenznormale aus dem Verzeichnis</translation>
    </message>
    <message>
        <source>How a point&apos;s verdict is decided</source>
        <translation>Wie die Bewertung eines Punkts entschieden wird</translation>
    </message>
    <message>
        <source>Three numbers: percent of span, percent of reading, display units</source>
        <translation>Drei Zahlen: Prozent der Spanne, Prozent der Anzeige, Anzeigeschritte</translation>
    </message>
    <message>
        <source>The span of the input&apos;s range, in the units of the values</source>
        <translation>Die Spanne des Eingangsbereichs in der Einheit der Werte</translation>
    </message>
    <message>
        <source>One step of the meter&apos;s display</source>
        <translation>Ein Schritt der Anzeige des Geräts</translation>
    </message>
    <message>
        <source>The units of the readings, such as mV, mA or °C</source>
        <translation>Die Einheit der Anzeigen, etwa mV, mA oder °C</translation>
    </message>
    <message>
        <source>The record&apos;s certificate number; each number names one record</source>
        <translation>Die Kalibrierscheinnummer des Protokolls; jede Nummer benennt ein Protokoll</translation>
    </message>
    <message>
        <source>The meter&apos;s tag in the plant</source>
        <translation>Die Kennung des Geräts in der Anlage</translation>
    </message>
    <message>
        <source>The meter&apos;s serial number</source>
        <translation>Die Seriennummer des Geräts</translation>
    </message>
    <message>
        <source>The site of the meter</source>
        <translation>Der Standort des Geräts</translation>
    </message>
    <message>
        <source>Where the meter is installed</source>
        <translation>Wo das Gerät eingebaut ist</translation>
    </message>
    <message>
        <source>The ambient temperature in degrees Celsius</source>
        <translation>Die Umgebungstemperatur in Grad Celsius</translation>
    </message>
    <message>
        <source>The relative humidity in percent</source>
        <translation>Die relative Luftfeuchte in Prozent</translation>
    </message>
    <message>
        <source>Who calibrates</source>
        <translation>Wer kalibriert</translation>
    </message>
    <message>
        <source>Who approves the certificate</source>
        <translation>Wer den Kalibrierschein freigibt</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Why the record could not be started</source>
        <translation>Warum das Protokoll nicht begonnen werden konnte</translation>
    </message>
    <message>
        <source>Starts the record</source>
        <translation>Beginnt das Protokoll</translation>
    </message>
    <message>
        <source>Closes the dialog without a record</source>
        <translation>Schließt den Dialog ohne Protokoll</translation>
    </message>
    <message>
        <source>Thermocouple, DC voltage or DC current input; a change goes to the meter</source>
        <translation>Eingang Thermoelement, Gleichspannung oder Gleichstrom; eine Änderung geht an das Gerät</translation>
    </message>
    <message>
        <source>The thermocouple type; a change goes to the meter</source>
        <translation>Der Thermoelementtyp; eine Änderung geht an das Gerät</translation>
    </message>
    <message>
        <source>Decimal places the meter shows</source>
        <translation>Nachkommastellen, die das Gerät anzeigt</translation>
    </message>
    <message>
        <source>Thermocouple engineering units</source>
        <translation>Anzeigeeinheit Thermoelement</translation>
    </message>
    <message>
        <source>Units for thermocouple input; the unit in use is ticked on dark red</source>
        <translation>Einheiten für den Thermoelementeingang; die verwendete ist auf Dunkelrot abgehakt</translation>
    </message>
    <message>
        <source>Units for voltage and current input; the unit in use is ticked on dark red</source>
        <translation>Einheiten für Spannungs- und Stromeingang; die verwendete ist auf Dunkelrot abgehakt</translation>
    </message>
    <message>
        <source>Preset voltage input ranges</source>
        <translation>Vorgaben für den Spannungseingangsbereich</translation>
    </message>
    <message>
        <source>Preset current input ranges</source>
        <translation>Vorgaben für den Stromeingangsbereich</translation>
    </message>
    <message>
        <source>Top of the voltage input range in volts</source>
        <translation>Ende des Spannungseingangsbereichs in Volt</translation>
    </message>
    <message>
        <source>Bottom of the voltage input range in volts</source>
        <translation>Anfang des Spannungseingangsbereichs in Volt</translation>
    </message>
    <message>
        <source>Top of the current input range in milliamperes</source>
        <translation>Ende des Stromeingangsbereichs in Milliampere</translation>
    </message>
    <message>
        <source>Bottom of the current input range in milliamperes</source>
        <translation>Anfang des Stromeingangsbereichs in Milliampere</translation>
    </message>
    <message>
        <source>Reading shown at the top of the input range</source>
        <translation>Anzeige am Ende des Eingangsbereichs</translation>
    </message>
    <message>
        <source>Reading shown at the bottom of the input range</source>
        <translation>Anzeige am Anfang des Eingangsbereichs</translation>
    </message>
    <message>
        <source>High alarm set point</source>
        <translation>Schaltpunkt oberer Alarm</translation>
    </message>
    <message>
        <source>Low alarm set point</source>
        <translation>Schaltpunkt unterer Alarm</translation>
    </message>
    <message>
        <source>Switches the high alarm on</source>
        <translation>Schaltet den oberen Alarm ein</translation>
    </message>
    <message>
        <source>Switches the low alarm on</source>
        <translation>Schaltet den unteren Alarm ein</translation>
    </message>
    <message>
        <source>Alarm deadband, panel-mount meters only</source>
        <translation>Alarmhysterese, nur Schalttafelgeräte</translation>
    </message>
    <message>
        <source>Thermocouple offset in whole degrees, panel-mount meters only</source>
        <translation>Thermoelement-Offset in ganzen Grad, nur Schalttafelgeräte</translation>
    </message>
    <message>
        <source>Which thermocouple settings need a panel-mount meter</source>
        <translation>Welche Thermoelement-Einstellungen ein Schalttafelgerät brauchen</translation>
    </message>
    <message>
        <source>Reads every setting from the meter</source>
        <translation>Liest alle Einstellungen aus dem Gerät</translation>
    </message>
    <message>
        <source>Writes these settings to the meter, after a confirmation</source>
        <translation>Schreibt diese Einstellungen nach einer Bestätigung in das Gerät</translation>
    </message>
    <message>
        <source>Restores the meter&apos;s factory settings, after a confirmation</source>
        <translation>Stellt nach einer Bestätigung die Werkseinstellungen des Geräts wieder her</translation>
    </message>
    <message>
        <source>Says that the page does not show the meter&apos;s own settings yet</source>
        <translation>Sagt, dass die Seite die Einstellungen des Geräts noch nicht zeigt</translation>
    </message>
    <message>
        <source>The settings in words, as a file stores them</source>
        <translation>Die Einstellungen in Worten, wie eine Datei sie speichert</translation>
    </message>
    <message>
        <source>The configuration file loaded or saved last</source>
        <translation>Die zuletzt geladene oder gespeicherte Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Loads settings from a configuration file</source>
        <translation>Lädt Einstellungen aus einer Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Saves the settings shown to a configuration file</source>
        <translation>Speichert die gezeigten Einstellungen in eine Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Compares the settings shown with the meter&apos;s</source>
        <translation>Vergleicht die gezeigten Einstellungen mit denen des Geräts</translation>
    </message>
    <message>
        <source>Prints the settings to a PDF report</source>
        <translation>Druckt die Einstellungen in einen PDF-Bericht</translation>
    </message>
    <message>
        <source>The serial port the meter is on</source>
        <translation>Die serielle Schnittstelle, an der das Gerät hängt</translation>
    </message>
    <message>
        <source>A device server&apos;s address, instead of a serial port</source>
        <translation>Die Adresse eines Geräteservers statt einer seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>The line&apos;s speed</source>
        <translation>Die Geschwindigkeit der Leitung</translation>
    </message>
    <message>
        <source>Plays the intro without sound</source>
        <translation>Spielt das Intro ohne Ton</translation>
    </message>
    <message>
        <source>Keeps a log of the traffic with the meter</source>
        <translation>Schreibt den Datenverkehr mit dem Gerät in eine Logdatei</translation>
    </message>
    <message>
        <source>Seconds between the meter&apos;s own reports</source>
        <translation>Sekunden zwischen den eigenen Meldungen des Geräts</translation>
    </message>
    <message>
        <source>Sends the talk interval to the meter</source>
        <translation>Sendet das Sendeintervall an das Gerät</translation>
    </message>
    <message>
        <source>Opens the calibration page after the calibration password</source>
        <translation>Öffnet die Kalibrierseite nach dem Kalibrierpasswort</translation>
    </message>
    <message>
        <source>Opens a window that shows the traffic with the meter as it happens</source>
        <translation>Öffnet ein Fenster, das den Datenverkehr mit dem Gerät laufend zeigt</translation>
    </message>
    <message>
        <source>Asks for the calibration password</source>
        <translation>Fragt nach dem Kalibrierpasswort</translation>
    </message>
    <message>
        <source>The calibration password, at most six characters</source>
        <translation>Das Kalibrierpasswort, höchstens sechs Zeichen</translation>
    </message>
    <message>
        <source>Opens the calibration page if the password is right</source>
        <translation>Öffnet die Kalibrierseite, wenn das Passwort stimmt</translation>
    </message>
    <message>
        <source>Leaves the calibration page locked</source>
        <translation>Lässt die Kalibrierseite gesperrt</translation>
    </message>
    <message>
        <source>Whether the password was taken</source>
        <translation>Ob das Passwort angenommen wurde</translation>
    </message>
    <message>
        <source>The traffic with the meter as it happens</source>
        <translation>Der Datenverkehr mit dem Gerät, laufend</translation>
    </message>
    <message>
        <source>Each command sent and each reply or error, with its time; select to copy</source>
        <translation>Jeder gesendete Befehl und jede Antwort oder jeder Fehler mit Uhrzeit; zum Kopieren markieren</translation>
    </message>
    <message>
        <source>Empties the traffic shown</source>
        <translation>Leert den gezeigten Datenverkehr</translation>
    </message>
    <message>
        <source>Closes the traffic window</source>
        <translation>Schließt das Fenster „Datenverkehr“</translation>
    </message>
    <message>
        <source>The program&apos;s start</source>
        <translation>Der Start des Programms</translation>
    </message>
    <message>
        <source>Quillspan</source>
        <translation>Quillspan</translation>
    </message>
    <message>
        <source>The intro animation</source>
        <translation>Die Introanimation</translation>
    </message>
    <message>
        <source>The intro&apos;s clock</source>
        <translation>Die Uhr des Intros</translation>
    </message>
    <message>
        <source>The program&apos;s banner</source>
        <translation>Das Banner des Programms</translation>
    </message>
    <message>
        <source>Wrong password. Type it again.</source>
        <translation>Falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>Configuration files</source>
        <translation>Konfigurationsdateien</translation>
    </message>
</context>
<context>
    <name>QUILLSPAN_PANELS</name>
    <message>
        <source>Quillspan</source>
        <translation>Quillspan</translation>
    </message>
    <message>
        <source>INTRO_PANEL</source>
        <translation>INTRO_PANEL</translation>
    </message>
    <message>
        <source>Quillspan intro animation</source>
        <translation>Quillspan-Introanimation</translation>
    </message>
    <message>
        <source>INTRO_ANIMATION</source>
        <translation>INTRO_ANIMATION</translation>
    </message>
    <message>
        <source>Intro timer</source>
        <translation>Intro-Zeitgeber</translation>
    </message>
    <message>
        <source>INTRO_TIMER</source>
        <translation>INTRO_TIMER</translation>
    </message>
    <message>
        <source>IntroTimer</source>
        <translation>IntroTimer</translation>
    </message>
    <message>
        <source>Quillspan panels</source>
        <translation>Quillspan-Fenster</translation>
    </message>
    <message>
        <source>MAIN_PANEL</source>
        <translation>MAIN_PANEL</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>MAIN_TAB</source>
        <translation>MAIN_TAB</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>CAL_PAGE</source>
        <translation>CAL_PAGE</translation>
    </message>
    <message>
        <source>CalTabSelect</source>
        <translation>CalTabSelect</translation>
    </message>
    <message>
        <source>Apply the reference signal to the meter, pick the point, then press Calibrate.</source>
        <translation>Legen Sie das Referenzsignal an das Gerät an, wählen Sie den Punkt und drücken Sie dann „Kalibrieren“.</translation>
    </message>
    <message>
        <source>Thermocouple</source>
        <translation>Thermoelement</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation>font-weight: bold;</translation>
    </message>
    <message>
        <source>CalSliders</source>
        <translation>CalSliders</translation>
    </message>
    <message>
        <source>Thermocouple calibration points</source>
        <translation>Kalibrierpunkte Thermoelement</translation>
    </message>
    <message>
        <source>CAL_TC_POINTS</source>
        <translation>CAL_TC_POINTS</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Low point</source>
        <translation>Unterer Punkt</translation>
    </message>
    <message>
        <source>Middle point</source>
        <translation>Mittlerer Punkt</translation>
    </message>
    <message>
        <source>High point</source>
        <translation>Oberer Punkt</translation>
    </message>
    <message>
        <source>CalRecord</source>
        <translation>CalRecord</translation>
    </message>
    <message>
        <source>CAL_TC_CALIBRATE</source>
        <translation>CAL_TC_CALIBRATE</translation>
    </message>
    <message>
        <source>Current calibration points</source>
        <translation>Kalibrierpunkte Strom</translation>
    </message>
    <message>
        <source>CAL_CURR_POINTS</source>
        <translation>CAL_CURR_POINTS</translation>
    </message>
    <message>
        <source>CAL_CURR_CALIBRATE</source>
        <translation>CAL_CURR_CALIBRATE</translation>
    </message>
    <message>
        <source>Voltage calibration points</source>
        <translation>Kalibrierpunkte Spannung</translation>
    </message>
    <message>
        <source>CAL_VOLT_POINTS</source>
        <translation>CAL_VOLT_POINTS</translation>
    </message>
    <message>
        <source>CAL_VOLT_CALIBRATE</source>
        <translation>CAL_VOLT_CALIBRATE</translation>
    </message>
    <message>
        <source>Cold junction (panel-mount meters)</source>
        <translation>Vergleichsstelle (Schalttafelgeräte)</translation>
    </message>
    <message>
        <source>Reference temperature in °C</source>
        <translation>Referenztemperatur in °C</translation>
    </message>
    <message>
        <source>CAL_CJ_TEMP</source>
        <translation>CAL_CJ_TEMP</translation>
    </message>
    <message>
        <source>CAL_CJ_TEMP_CALIBRATE</source>
        <translation>CAL_CJ_TEMP_CALIBRATE</translation>
    </message>
    <message>
        <source>Calibrate the cold junction at the reference temperature above</source>
        <translation>Vergleichsstelle bei der oben eingegebenen Referenztemperatur kalibrieren</translation>
    </message>
    <message>
        <source>CAL_CJ_CALIBRATE</source>
        <translation>CAL_CJ_CALIBRATE</translation>
    </message>
    <message>
        <source>Calibrate the cold junction by the meter&apos;s own reading</source>
        <translation>Vergleichsstelle anhand der eigenen Messung des Geräts kalibrieren</translation>
    </message>
    <message>
        <source>Meter TCJ value</source>
        <translation>TCJ-Wert des Geräts</translation>
    </message>
    <message>
        <source>CAL_TCJ_VALUE</source>
        <translation>CAL_TCJ_VALUE</translation>
    </message>
    <message>
        <source>Meter TCD value</source>
        <translation>TCD-Wert des Geräts</translation>
    </message>
    <message>
        <source>CAL_TCD_VALUE</source>
        <translation>CAL_TCD_VALUE</translation>
    </message>
    <message>
        <source>The last point calibrated in each list is shown in dark red. This page opens after Enable calibration is ticked on the Port page and the password is given.</source>
        <translation>Der zuletzt kalibrierte Punkt jeder Liste ist dunkelrot markiert. Diese Seite öffnet sich, sobald auf der Seite „Schnittstelle“ „Kalibrierung freigeben“ angekreuzt und das Passwort eingegeben ist.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>INPUT_PAGE</source>
        <translation>INPUT_PAGE</translation>
    </message>
    <message>
        <source>InputTabSelect</source>
        <translation>InputTabSelect</translation>
    </message>
    <message>
        <source>Engineering units</source>
        <translation>Anzeigeeinheit</translation>
    </message>
    <message>
        <source>InputTree</source>
        <translation>InputTree</translation>
    </message>
    <message>
        <source>INPUT_UNITS_TREE</source>
        <translation>INPUT_UNITS_TREE</translation>
    </message>
    <message>
        <source>Units shown by the meter. Picking a group picks its first unit.</source>
        <translation>Vom Gerät angezeigte Einheit. Die Wahl einer Gruppe wählt deren erste Einheit.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>°R</source>
        <translation>°R</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>kV</source>
        <translation>kV</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>µA</source>
        <translation>µA</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>kΩ</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>inH2O</source>
        <translation>inH2O</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>L/s</source>
        <translation>L/s</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>L/min</source>
        <translation>L/min</translation>
    </message>
    <message>
        <source>51</source>
        <translation>51</translation>
    </message>
    <message>
        <source>L/h</source>
        <translation>L/h</translation>
    </message>
    <message>
        <source>52</source>
        <translation>52</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>53</source>
        <translation>53</translation>
    </message>
    <message>
        <source>GPM</source>
        <translation>GPM</translation>
    </message>
    <message>
        <source>54</source>
        <translation>54</translation>
    </message>
    <message>
        <source>CFM</source>
        <translation>CFM</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>kg/h</source>
        <translation>kg/h</translation>
    </message>
    <message>
        <source>56</source>
        <translation>56</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>71</source>
        <translation>71</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>72</source>
        <translation>72</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>73</source>
        <translation>73</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>74</source>
        <translation>74</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>81</source>
        <translation>81</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>82</source>
        <translation>82</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>83</source>
        <translation>83</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>%RH</source>
        <translation>%RH</translation>
    </message>
    <message>
        <source>91</source>
        <translation>91</translation>
    </message>
    <message>
        <source>%O2</source>
        <translation>%O2</translation>
    </message>
    <message>
        <source>92</source>
        <translation>92</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>93</source>
        <translation>93</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>94</source>
        <translation>94</translation>
    </message>
    <message>
        <source>InputTree2</source>
        <translation>InputTree2</translation>
    </message>
    <message>
        <source>Thermocouple engineering units</source>
        <translation>Anzeigeeinheit Thermoelement</translation>
    </message>
    <message>
        <source>INPUT_TC_UNITS_TREE</source>
        <translation>INPUT_TC_UNITS_TREE</translation>
    </message>
    <message>
        <source>Temperature units shown by the meter</source>
        <translation>Vom Gerät angezeigte Temperatureinheit</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation>Eingangsart</translation>
    </message>
    <message>
        <source>TypeRing</source>
        <translation>TypeRing</translation>
    </message>
    <message>
        <source>INPUT_CLASS_RING</source>
        <translation>INPUT_CLASS_RING</translation>
    </message>
    <message>
        <source>Changing the input type is sent to the meter at once</source>
        <translation>Eine geänderte Eingangsart wird sofort an das Gerät gesendet</translation>
    </message>
    <message>
        <source>0,1,2</source>
        <translation>0,1,2</translation>
    </message>
    <message>
        <source>DC Voltage</source>
        <translation>Gleichspannung</translation>
    </message>
    <message>
        <source>DC Current</source>
        <translation>Gleichstrom</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>DecimalSlide</source>
        <translation>DecimalSlide</translation>
    </message>
    <message>
        <source>INPUT_DECIMAL_RING</source>
        <translation>INPUT_DECIMAL_RING</translation>
    </message>
    <message>
        <source>0,1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>x.x</source>
        <translation>x.x</translation>
    </message>
    <message>
        <source>TcRing</source>
        <translation>TcRing</translation>
    </message>
    <message>
        <source>Thermocouple type</source>
        <translation>Thermoelementtyp</translation>
    </message>
    <message>
        <source>INPUT_TC_TYPE</source>
        <translation>INPUT_TC_TYPE</translation>
    </message>
    <message>
        <source>Changing the thermocouple type is sent to the meter at once</source>
        <translation>Ein geänderter Thermoelementtyp wird sofort an das Gerät gesendet</translation>
    </message>
    <message>
        <source>0,1,2,3</source>
        <translation>0,1,2,3</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Thermocouple offset in degrees</source>
        <translation>Thermoelement-Offset in Grad</translation>
    </message>
    <message>
        <source>INPUT_TC_OFFSET</source>
        <translation>INPUT_TC_OFFSET</translation>
    </message>
    <message>
        <source>INPUT_TC_EXTRA</source>
        <translation>INPUT_TC_EXTRA</translation>
    </message>
    <message>
        <source>Thermocouple type and offset: panel-mount meters only</source>
        <translation>Thermoelementtyp und Offset: nur Schalttafelgeräte</translation>
    </message>
    <message>
        <source>Alarm deadband</source>
        <translation>Alarmhysterese</translation>
    </message>
    <message>
        <source>INPUT_DEADBAND</source>
        <translation>INPUT_DEADBAND</translation>
    </message>
    <message>
        <source>Alarm deadband (panel-mount meters only)</source>
        <translation>Alarmhysterese (nur Schalttafelgeräte)</translation>
    </message>
    <message>
        <source>VoltageRange</source>
        <translation>VoltageRange</translation>
    </message>
    <message>
        <source>Voltage range presets</source>
        <translation>Vorgaben Spannungsbereich</translation>
    </message>
    <message>
        <source>INPUT_VRANGE_TREE</source>
        <translation>INPUT_VRANGE_TREE</translation>
    </message>
    <message>
        <source>Picking a preset fills in the low and high values</source>
        <translation>Die Wahl einer Vorgabe trägt Anfangs- und Endwert ein</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>0 to 1 V</source>
        <translation>0 bis 1 V</translation>
    </message>
    <message>
        <source>0 to 5 V</source>
        <translation>0 bis 5 V</translation>
    </message>
    <message>
        <source>0 to 10 V</source>
        <translation>0 bis 10 V</translation>
    </message>
    <message>
        <source>Voltage range low in volts</source>
        <translation>Spannungsbereich Anfang in Volt</translation>
    </message>
    <message>
        <source>INPUT_VRANGE_LOW</source>
        <translation>INPUT_VRANGE_LOW</translation>
    </message>
    <message>
        <source>Voltage range high in volts</source>
        <translation>Spannungsbereich Ende in Volt</translation>
    </message>
    <message>
        <source>INPUT_VRANGE_HIGH</source>
        <translation>INPUT_VRANGE_HIGH</translation>
    </message>
    <message>
        <source>CurrentRange</source>
        <translation>CurrentRange</translation>
    </message>
    <message>
        <source>Current range presets</source>
        <translation>Vorgaben Strombereich</translation>
    </message>
    <message>
        <source>INPUT_IRANGE_TREE</source>
        <translation>INPUT_IRANGE_TREE</translation>
    </message>
    <message>
        <source>0 to 20 mA</source>
        <translation>0 bis 20 mA</translation>
    </message>
    <message>
        <source>4 to 20 mA</source>
        <translation>4 bis 20 mA</translation>
    </message>
    <message>
        <source>Current range low in milliamperes</source>
        <translation>Strombereich Anfang in Milliampere</translation>
    </message>
    <message>
        <source>INPUT_IRANGE_LOW</source>
        <translation>INPUT_IRANGE_LOW</translation>
    </message>
    <message>
        <source>Current range high in milliamperes</source>
        <translation>Strombereich Ende in Milliampere</translation>
    </message>
    <message>
        <source>INPUT_IRANGE_HIGH</source>
        <translation>INPUT_IRANGE_HIGH</translation>
    </message>
    <message>
        <source>Scale low</source>
        <translation>Skalierung Anfang</translation>
    </message>
    <message>
        <source>INPUT_SCALE_LOW</source>
        <translation>INPUT_SCALE_LOW</translation>
    </message>
    <message>
        <source>Reading shown at the low end of the input range</source>
        <translation>Angezeigter Wert am Anfang des Eingangsbereichs</translation>
    </message>
    <message>
        <source>Scale high</source>
        <translation>Skalierung Ende</translation>
    </message>
    <message>
        <source>INPUT_SCALE_HIGH</source>
        <translation>INPUT_SCALE_HIGH</translation>
    </message>
    <message>
        <source>Reading shown at the high end of the input range</source>
        <translation>Angezeigter Wert am Ende des Eingangsbereichs</translation>
    </message>
    <message>
        <source>High alarm set point</source>
        <translation>Schaltpunkt oberer Alarm</translation>
    </message>
    <message>
        <source>INPUT_ALARM_HIGH</source>
        <translation>INPUT_ALARM_HIGH</translation>
    </message>
    <message>
        <source>INPUT_HIGH_ALARM_ON</source>
        <translation>INPUT_HIGH_ALARM_ON</translation>
    </message>
    <message>
        <source>Low alarm set point</source>
        <translation>Schaltpunkt unterer Alarm</translation>
    </message>
    <message>
        <source>INPUT_ALARM_LOW</source>
        <translation>INPUT_ALARM_LOW</translation>
    </message>
    <message>
        <source>INPUT_LOW_ALARM_ON</source>
        <translation>INPUT_LOW_ALARM_ON</translation>
    </message>
    <message>
        <source>InputGet</source>
        <translation>InputGet</translation>
    </message>
    <message>
        <source>INPUT_GET</source>
        <translation>INPUT_GET</translation>
    </message>
    <message>
        <source>Read all settings from the meter</source>
        <translation>Alle Einstellungen aus dem Gerät lesen</translation>
    </message>
    <message>
        <source>InputSet</source>
        <translation>InputSet</translation>
    </message>
    <message>
        <source>INPUT_SET</source>
        <translation>INPUT_SET</translation>
    </message>
    <message>
        <source>Write the settings on this page to the meter (asks first)</source>
        <translation>Die Einstellungen dieser Seite in das Gerät schreiben (mit Rückfrage)</translation>
    </message>
    <message>
        <source>FactoryDefaults</source>
        <translation>FactoryDefaults</translation>
    </message>
    <message>
        <source>INPUT_DEFAULTS</source>
        <translation>INPUT_DEFAULTS</translation>
    </message>
    <message>
        <source>Restore the meter&apos;s factory settings (asks first)</source>
        <translation>Die Werkseinstellungen des Geräts wiederherstellen (mit Rückfrage)</translation>
    </message>
    <message>
        <source>Fa&amp;ctory defaults</source>
        <translation>&amp;Werkseinstellungen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>CONFIG_PAGE</source>
        <translation>CONFIG_PAGE</translation>
    </message>
    <message>
        <source>ConfigTabSelect</source>
        <translation>ConfigTabSelect</translation>
    </message>
    <message>
        <source>Settings summary</source>
        <translation>Übersicht der Einstellungen</translation>
    </message>
    <message>
        <source>CONFIG_SUMMARY</source>
        <translation>CONFIG_SUMMARY</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>CONFIG_FILE_NAME</source>
        <translation>CONFIG_FILE_NAME</translation>
    </message>
    <message>
        <source>LoadConfig</source>
        <translation>LoadConfig</translation>
    </message>
    <message>
        <source>CONFIG_LOAD</source>
        <translation>CONFIG_LOAD</translation>
    </message>
    <message>
        <source>Load settings from a .qsf file (nothing is sent to the meter)</source>
        <translation>Einstellungen aus einer .qsf-Datei laden (an das Gerät wird nichts gesendet)</translation>
    </message>
    <message>
        <source>SaveConfig</source>
        <translation>SaveConfig</translation>
    </message>
    <message>
        <source>CONFIG_SAVE</source>
        <translation>CONFIG_SAVE</translation>
    </message>
    <message>
        <source>Save the settings shown in the summary to a .qsf file</source>
        <translation>Die in der Übersicht gezeigten Einstellungen in einer .qsf-Datei speichern</translation>
    </message>
    <message>
        <source>ConfigCompare</source>
        <translation>ConfigCompare</translation>
    </message>
    <message>
        <source>CONFIG_COMPARE</source>
        <translation>CONFIG_COMPARE</translation>
    </message>
    <message>
        <source>Read the meter and list where it differs from the file named above</source>
        <translation>Das Gerät lesen und auflisten, worin es von der oben genannten Datei abweicht</translation>
    </message>
    <message>
        <source>ConfigReport</source>
        <translation>ConfigReport</translation>
    </message>
    <message>
        <source>CONFIG_REPORT</source>
        <translation>CONFIG_REPORT</translation>
    </message>
    <message>
        <source>Save the summary, the meter and the latest changes as a PDF for a work order</source>
        <translation>Übersicht, Gerät und letzte Änderungen als PDF für einen Arbeitsauftrag speichern</translation>
    </message>
    <message>
        <source>A saved file holds the settings shown above, i.e. those last read, written or loaded, not unsent edits.</source>
        <translation>Eine gespeicherte Datei enthält die oben gezeigten Einstellungen, also die zuletzt gelesenen, geschriebenen oder geladenen, keine noch nicht gesendeten Änderungen.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>PORT_PAGE</source>
        <translation>PORT_PAGE</translation>
    </message>
    <message>
        <source>PortTabSelect</source>
        <translation>PortTabSelect</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>PORT_COM</source>
        <translation>PORT_COM</translation>
    </message>
    <message>
        <source>1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40</source>
        <translation>1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40</translation>
    </message>
    <message>
        <source>ComSelect</source>
        <translation>ComSelect</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>COM9</source>
        <translation>COM9</translation>
    </message>
    <message>
        <source>COM10</source>
        <translation>COM10</translation>
    </message>
    <message>
        <source>COM11</source>
        <translation>COM11</translation>
    </message>
    <message>
        <source>COM12</source>
        <translation>COM12</translation>
    </message>
    <message>
        <source>COM13</source>
        <translation>COM13</translation>
    </message>
    <message>
        <source>COM14</source>
        <translation>COM14</translation>
    </message>
    <message>
        <source>COM15</source>
        <translation>COM15</translation>
    </message>
    <message>
        <source>COM16</source>
        <translation>COM16</translation>
    </message>
    <message>
        <source>COM17</source>
        <translation>COM17</translation>
    </message>
    <message>
        <source>COM18</source>
        <translation>COM18</translation>
    </message>
    <message>
        <source>COM19</source>
        <translation>COM19</translation>
    </message>
    <message>
        <source>COM20</source>
        <translation>COM20</translation>
    </message>
    <message>
        <source>COM21</source>
        <translation>COM21</translation>
    </message>
    <message>
        <source>COM22</source>
        <translation>COM22</translation>
    </message>
    <message>
        <source>COM23</source>
        <translation>COM23</translation>
    </message>
    <message>
        <source>COM24</source>
        <translation>COM24</translation>
    </message>
    <message>
        <source>COM25</source>
        <translation>COM25</translation>
    </message>
    <message>
        <source>COM26</source>
        <translation>COM26</translation>
    </message>
    <message>
        <source>COM27</source>
        <translation>COM27</translation>
    </message>
    <message>
        <source>COM28</source>
        <translation>COM28</translation>
    </message>
    <message>
        <source>COM29</source>
        <translation>COM29</translation>
    </message>
    <message>
        <source>COM30</source>
        <translation>COM30</translation>
    </message>
    <message>
        <source>COM31</source>
        <translation>COM31</translation>
    </message>
    <message>
        <source>COM32</source>
        <translation>COM32</translation>
    </message>
    <message>
        <source>COM33</source>
        <translation>COM33</translation>
    </message>
    <message>
        <source>COM34</source>
        <translation>COM34</translation>
    </message>
    <message>
        <source>COM35</source>
        <translation>COM35</translation>
    </message>
    <message>
        <source>COM36</source>
        <translation>COM36</translation>
    </message>
    <message>
        <source>COM37</source>
        <translation>COM37</translation>
    </message>
    <message>
        <source>COM38</source>
        <translation>COM38</translation>
    </message>
    <message>
        <source>COM39</source>
        <translation>COM39</translation>
    </message>
    <message>
        <source>COM40</source>
        <translation>COM40</translation>
    </message>
    <message>
        <source>Port address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
    <message>
        <source>PORT_ADDRESS</source>
        <translation>PORT_ADDRESS</translation>
    </message>
    <message>
        <source>rfc2217://HOST:PORT, socket://HOST:PORT or /dev/...</source>
        <translation>rfc2217://HOST:PORT, socket://HOST:PORT oder /dev/...</translation>
    </message>
    <message>
        <source>A device path, a /dev/serial/by-id name or a device server&apos;s address; Enter opens it, empty goes back to the serial port above</source>
        <translation>Ein Gerätepfad, ein Name unter /dev/serial/by-id oder die Adresse eines Geräteservers; Enter öffnet ihn, leer gilt wieder die serielle Schnittstelle oben</translation>
    </message>
    <message>
        <source>AddressSelect</source>
        <translation>AddressSelect</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>PORT_BAUD</source>
        <translation>PORT_BAUD</translation>
    </message>
    <message>
        <source>1200,2400,4800,9600,19200,38400,57600,115200</source>
        <translation>1200,2400,4800,9600,19200,38400,57600,115200</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>Line: 8 data bits, no parity, 1 stop bit, no handshake.</source>
        <translation>Leitung: 8 Datenbits, keine Parität, 1 Stoppbit, kein Handshake.</translation>
    </message>
    <message>
        <source>Talk interval in seconds</source>
        <translation>Sendeintervall in Sekunden</translation>
    </message>
    <message>
        <source>PORT_TALK_INTERVAL</source>
        <translation>PORT_TALK_INTERVAL</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>TisSet</source>
        <translation>TisSet</translation>
    </message>
    <message>
        <source>PORT_TALK_SET</source>
        <translation>PORT_TALK_SET</translation>
    </message>
    <message>
        <source>Send the talk interval to the meter now</source>
        <translation>Das Sendeintervall jetzt an das Gerät senden</translation>
    </message>
    <message>
        <source>CalCheck</source>
        <translation>CalCheck</translation>
    </message>
    <message>
        <source>PORT_CAL_ENABLE</source>
        <translation>PORT_CAL_ENABLE</translation>
    </message>
    <message>
        <source>Opens the Calibration page after the password is given</source>
        <translation>Öffnet die Seite „Kalibrierung“ nach Eingabe des Passworts</translation>
    </message>
    <message>
        <source>PORT_NO_SOUND</source>
        <translation>PORT_NO_SOUND</translation>
    </message>
    <message>
        <source>SndCheck</source>
        <translation>SndCheck</translation>
    </message>
    <message>
        <source>LogCheck</source>
        <translation>LogCheck</translation>
    </message>
    <message>
        <source>PORT_LOG</source>
        <translation>PORT_LOG</translation>
    </message>
    <message>
        <source>Append every exchange with the meter to traffic.log in the Quillspan folder of your data folder (~/.local/share)</source>
        <translation>Jeden Austausch mit dem Gerät an traffic.log im Ordner Quillspan Ihres Datenordners (~/.local/share) anhängen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>HELP_PAGE</source>
        <translation>HELP_PAGE</translation>
    </message>
    <message>
        <source>HelpTabSelect</source>
        <translation>HelpTabSelect</translation>
    </message>
    <message>
        <source>HELP_TEXT</source>
        <translation>HELP_TEXT</translation>
    </message>
    <message>
        <source>MAIN_STATUS</source>
        <translation>MAIN_STATUS</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>MAIN_DONE</source>
        <translation>MAIN_DONE</translation>
    </message>
    <message>
        <source>Close Quillspan</source>
        <translation>Quillspan schließen</translation>
    </message>
    <message>
        <source>DoneCallback</source>
        <translation>DoneCallback</translation>
    </message>
    <message>
        <source>PASSWORD_CANCEL</source>
        <translation>PASSWORD_CANCEL</translation>
    </message>
    <message>
        <source>Calibration password</source>
        <translation>Kalibrierpasswort</translation>
    </message>
    <message>
        <source>PASSWORD_PANEL</source>
        <translation>PASSWORD_PANEL</translation>
    </message>
    <message>
        <source>PASSWORD_TEXT</source>
        <translation>PASSWORD_TEXT</translation>
    </message>
    <message>
        <source>PassOkCB</source>
        <translation>PassOkCB</translation>
    </message>
    <message>
        <source>PASSWORD_OK</source>
        <translation>PASSWORD_OK</translation>
    </message>
    <message>
        <source>PassCancelCB</source>
        <translation>PassCancelCB</translation>
    </message>
    <message>
        <source>1,0,0</source>
        <translation>1,0,0</translation>
    </message>
    <message>
        <source>T&amp;hermocouple</source>
        <translation>&amp;Thermoelement</translation>
    </message>
    <message>
        <source>Cali&amp;brate</source>
        <translation>Kali&amp;brieren</translation>
    </message>
    <message>
        <source>C&amp;urrent</source>
        <translation>&amp;Strom</translation>
    </message>
    <message>
        <source>Cal&amp;ibrate</source>
        <translation>Kal&amp;ibrieren</translation>
    </message>
    <message>
        <source>&amp;Voltage</source>
        <translation>S&amp;pannung</translation>
    </message>
    <message>
        <source>Ca&amp;librate</source>
        <translation>Ka&amp;librieren</translation>
    </message>
    <message>
        <source>0,0,1</source>
        <translation>0,0,1</translation>
    </message>
    <message>
        <source>180,90,0</source>
        <translation>180,90,0</translation>
    </message>
    <message>
        <source>&amp;Reference temperature (°C)</source>
        <translation>&amp;Referenztemperatur (°C)</translation>
    </message>
    <message>
        <source>Calibrate &amp;at temperature</source>
        <translation>Bei Temperatur &amp;kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate cold &amp;junction</source>
        <translation>&amp;Vergleichsstelle kalibrieren</translation>
    </message>
    <message>
        <source>Meter &amp;TCJ value</source>
        <translation>TC&amp;J-Wert des Geräts</translation>
    </message>
    <message>
        <source>&amp;Meter TCD value</source>
        <translation>TC&amp;D-Wert des Geräts</translation>
    </message>
    <message>
        <source>0,0,0,0,0,0,0,1</source>
        <translation>0,0,0,0,0,0,0,1</translation>
    </message>
    <message>
        <source>0,1,0,0,1</source>
        <translation>0,1,0,0,1</translation>
    </message>
    <message>
        <source>66,0,7,88,0</source>
        <translation>66,0,7,88,0</translation>
    </message>
    <message>
        <source>Engineering &amp;units</source>
        <translation>An&amp;zeigeeinheit</translation>
    </message>
    <message>
        <source>&amp;Input type</source>
        <translation>&amp;Eingangsart</translation>
    </message>
    <message>
        <source>Decimal &amp;point</source>
        <translation>Dezimal&amp;punkt</translation>
    </message>
    <message>
        <source>TC t&amp;ype</source>
        <translation>TC-T&amp;yp</translation>
    </message>
    <message>
        <source>&amp;TC offset (°)</source>
        <translation>&amp;TC-Offset (°)</translation>
    </message>
    <message>
        <source>Dead&amp;band</source>
        <translation>&amp;Hysterese</translation>
    </message>
    <message>
        <source>Voltage &amp;range</source>
        <translation>Spannungs&amp;bereich</translation>
    </message>
    <message>
        <source>Low (&amp;V)</source>
        <translation>Anfang (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;High (V)</source>
        <translation>En&amp;de (V)</translation>
    </message>
    <message>
        <source>Cu&amp;rrent range</source>
        <translation>St&amp;rombereich</translation>
    </message>
    <message>
        <source>&amp;Low (mA)</source>
        <translation>Anfan&amp;g (mA)</translation>
    </message>
    <message>
        <source>High (&amp;mA)</source>
        <translation>Ende (&amp;mA)</translation>
    </message>
    <message>
        <source>&amp;Scale low</source>
        <translation>S&amp;kalierung Anfang</translation>
    </message>
    <message>
        <source>Scal&amp;e high</source>
        <translation>Skal&amp;ierung Ende</translation>
    </message>
    <message>
        <source>Hi&amp;gh alarm</source>
        <translation>&amp;Oberer Alarm</translation>
    </message>
    <message>
        <source>High alarm o&amp;n</source>
        <translation>Oberer Alarm ei&amp;n</translation>
    </message>
    <message>
        <source>L&amp;ow alarm</source>
        <translation>&amp;Unterer Alarm</translation>
    </message>
    <message>
        <source>Low &amp;alarm on</source>
        <translation>Unterer &amp;Alarm ein</translation>
    </message>
    <message>
        <source>Read &amp;from meter</source>
        <translation>Vom Gerät &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Write to meter</source>
        <translation>Ins Gerät &amp;schreiben</translation>
    </message>
    <message>
        <source>Settings s&amp;ummary</source>
        <translation>Übersicht der &amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load file...</source>
        <translation>Datei &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Save file...</source>
        <translation>Datei &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Compare with meter...</source>
        <translation>Mit Gerät &amp;vergleichen...</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>&amp;Bericht drucken...</translation>
    </message>
    <message>
        <source>0,0,0,1</source>
        <translation>0,0,0,1</translation>
    </message>
    <message>
        <source>110,0,0,0</source>
        <translation>110,0,0,0</translation>
    </message>
    <message>
        <source>Serial &amp;port</source>
        <translation>Serielle &amp;Schnittstelle</translation>
    </message>
    <message>
        <source>&amp;Or address</source>
        <translation>&amp;Oder Adresse</translation>
    </message>
    <message>
        <source>&amp;Baud rate</source>
        <translation>&amp;Baudrate</translation>
    </message>
    <message>
        <source>&amp;Talk interval</source>
        <translation>Sende&amp;intervall</translation>
    </message>
    <message>
        <source>&amp;Set talk interval</source>
        <translation>Sendeintervall s&amp;etzen</translation>
    </message>
    <message>
        <source>&amp;Enable calibration</source>
        <translation>&amp;Kalibrierung freigeben</translation>
    </message>
    <message>
        <source>&amp;No intro sound</source>
        <translation>Kein Intro-&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Log to file</source>
        <translation>In Datei &amp;protokollieren</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Enter the calibration password:</source>
        <translation>Kalibrierpasswort &amp;eingeben:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Calibration record: start a record, type each point&apos;s readings from the meter&apos;s display as found, calibrate with the buttons above, type the readings as left, then finish.</source>
        <translation>Kalibrierprotokoll: Protokoll beginnen, die Anzeigen jedes Punkts wie vorgefunden vom Display des Geräts eintragen, mit den Schaltflächen oben kalibrieren, die Anzeigen wie verlassen eintragen, dann abschließen.</translation>
    </message>
    <message>
        <source>CAL_RECORD_REGISTER</source>
        <translation>CAL_RECORD_REGISTER</translation>
    </message>
    <message>
        <source>CalRecordStart</source>
        <translation>CalRecordStart</translation>
    </message>
    <message>
        <source>CAL_RECORD_START</source>
        <translation>CAL_RECORD_START</translation>
    </message>
    <message>
        <source>Start a re&amp;cord...</source>
        <translation>Protokoll begi&amp;nnen...</translation>
    </message>
    <message>
        <source>CAL_RECORD_STATE</source>
        <translation>CAL_RECORD_STATE</translation>
    </message>
    <message>
        <source>No record open.</source>
        <translation>Kein Protokoll offen.</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>P&amp;unkt</translation>
    </message>
    <message>
        <source>CAL_RECORD_POINT</source>
        <translation>CAL_RECORD_POINT</translation>
    </message>
    <message>
        <source>0,1,2,3,4,5,6,7,8</source>
        <translation>0,1,2,3,4,5,6,7,8</translation>
    </message>
    <message>
        <source>Thermocouple low</source>
        <translation>Thermoelement unten</translation>
    </message>
    <message>
        <source>Thermocouple middle</source>
        <translation>Thermoelement Mitte</translation>
    </message>
    <message>
        <source>Thermocouple high</source>
        <translation>Thermoelement oben</translation>
    </message>
    <message>
        <source>Current low</source>
        <translation>Strom unten</translation>
    </message>
    <message>
        <source>Current high</source>
        <translation>Strom oben</translation>
    </message>
    <message>
        <source>Voltage low</source>
        <translation>Spannung unten</translation>
    </message>
    <message>
        <source>Voltage high</source>
        <translation>Spannung oben</translation>
    </message>
    <message>
        <source>Cold junction</source>
        <translation>Vergleichsstelle</translation>
    </message>
    <message>
        <source>Cold junction at reference temperature</source>
        <translation>Vergleichsstelle bei Referenztemperatur</translation>
    </message>
    <message>
        <source>Re&amp;ference</source>
        <translation>Referen&amp;z</translation>
    </message>
    <message>
        <source>CAL_RECORD_POINT_REF</source>
        <translation>CAL_RECORD_POINT_REF</translation>
    </message>
    <message>
        <source>reference ID</source>
        <translation>Referenz-ID</translation>
    </message>
    <message>
        <source>&amp;Nominal</source>
        <translation>Soll&amp;wert</translation>
    </message>
    <message>
        <source>CAL_RECORD_NOMINAL</source>
        <translation>CAL_RECORD_NOMINAL</translation>
    </message>
    <message>
        <source>Appli&amp;ed value</source>
        <translation>An&amp;gelegter Wert</translation>
    </message>
    <message>
        <source>CAL_RECORD_APPLIED</source>
        <translation>CAL_RECORD_APPLIED</translation>
    </message>
    <message>
        <source>As f&amp;ound reading</source>
        <translation>Anzeige wie v&amp;orgefunden</translation>
    </message>
    <message>
        <source>CAL_RECORD_AS_FOUND</source>
        <translation>CAL_RECORD_AS_FOUND</translation>
    </message>
    <message>
        <source>A&amp;s left reading</source>
        <translation>Anzeige wie verl&amp;assen</translation>
    </message>
    <message>
        <source>CAL_RECORD_AS_LEFT</source>
        <translation>CAL_RECORD_AS_LEFT</translation>
    </message>
    <message>
        <source>CalRecordEnter</source>
        <translation>CalRecordEnter</translation>
    </message>
    <message>
        <source>CAL_RECORD_ENTER</source>
        <translation>CAL_RECORD_ENTER</translation>
    </message>
    <message>
        <source>Enter readin&amp;gs</source>
        <translation>Anzeigen &amp;eintragen</translation>
    </message>
    <message>
        <source>CAL_RECORD_VERDICTS</source>
        <translation>CAL_RECORD_VERDICTS</translation>
    </message>
    <message>
        <source>Remar&amp;ks</source>
        <translation>Be&amp;merkungen</translation>
    </message>
    <message>
        <source>CAL_RECORD_REMARKS</source>
        <translation>CAL_RECORD_REMARKS</translation>
    </message>
    <message>
        <source>CalRecordFinish</source>
        <translation>CalRecordFinish</translation>
    </message>
    <message>
        <source>CAL_RECORD_FINISH</source>
        <translation>CAL_RECORD_FINISH</translation>
    </message>
    <message>
        <source>Finish and e&amp;xport certificate...</source>
        <translation>Abschließen und Kalibrierschein e&amp;xportieren...</translation>
    </message>
    <message>
        <source>INPUT_NOT_READ</source>
        <translation>INPUT_NOT_READ</translation>
    </message>
    <message>
        <source>Not yet read from the meter on this port: the values below are not its own.</source>
        <translation>Noch nicht vom Gerät an dieser Schnittstelle gelesen: die Werte unten sind nicht die des Geräts.</translation>
    </message>
    <message>
        <source>TrafficShow</source>
        <translation>TrafficShow</translation>
    </message>
    <message>
        <source>PORT_TRAFFIC</source>
        <translation>PORT_TRAFFIC</translation>
    </message>
    <message>
        <source>Show the exchange with the meter as it happens, in a window of its own</source>
        <translation>Den Austausch mit dem Gerät live in einem eigenen Fenster anzeigen</translation>
    </message>
    <message>
        <source>Show t&amp;raffic...</source>
        <translation>Daten&amp;verkehr anzeigen...</translation>
    </message>
    <message>
        <source>CALREC_CANCEL</source>
        <translation>CALREC_CANCEL</translation>
    </message>
    <message>
        <source>Start a calibration record</source>
        <translation>Kalibrierprotokoll beginnen</translation>
    </message>
    <message>
        <source>CALREC_PANEL</source>
        <translation>CALREC_PANEL</translation>
    </message>
    <message>
        <source>Re&amp;ferences (IDs, comma between)</source>
        <translation>&amp;Referenzen (IDs, durch Komma getrennt)</translation>
    </message>
    <message>
        <source>CALREC_REFERENCES</source>
        <translation>CALREC_REFERENCES</translation>
    </message>
    <message>
        <source>Decision r&amp;ule</source>
        <translation>&amp;Entscheidungsregel</translation>
    </message>
    <message>
        <source>CALREC_RULE</source>
        <translation>CALREC_RULE</translation>
    </message>
    <message>
        <source>Simple acceptance</source>
        <translation>Einfache Annahme</translation>
    </message>
    <message>
        <source>Guard-banded by U (ILAC-G8)</source>
        <translation>Mit Schutzband um U (ILAC-G8)</translation>
    </message>
    <message>
        <source>&amp;Tolerance: a % of span, b % of reading, c display units</source>
        <translation>&amp;Toleranz: a % der Spanne, b % des Messwerts, c Anzeigeeinheiten</translation>
    </message>
    <message>
        <source>CALREC_TOLERANCE</source>
        <translation>CALREC_TOLERANCE</translation>
    </message>
    <message>
        <source>a, b, c</source>
        <translation>a, b, c</translation>
    </message>
    <message>
        <source>S&amp;pan</source>
        <translation>S&amp;panne</translation>
    </message>
    <message>
        <source>CALREC_SPAN</source>
        <translation>CALREC_SPAN</translation>
    </message>
    <message>
        <source>&amp;Display unit (0.1 for one decimal)</source>
        <translation>An&amp;zeigeeinheit (0.1 für eine Dezimalstelle)</translation>
    </message>
    <message>
        <source>CALREC_RESOLUTION</source>
        <translation>CALREC_RESOLUTION</translation>
    </message>
    <message>
        <source>Un&amp;its of the values</source>
        <translation>Einheit der &amp;Werte</translation>
    </message>
    <message>
        <source>CALREC_UNITS</source>
        <translation>CALREC_UNITS</translation>
    </message>
    <message>
        <source>&amp;Certificate number (empty: the next free one)</source>
        <translation>Kalibrierschein&amp;nummer (leer: die nächste freie)</translation>
    </message>
    <message>
        <source>CALREC_CERTIFICATE</source>
        <translation>CALREC_CERTIFICATE</translation>
    </message>
    <message>
        <source>Meter ta&amp;g</source>
        <translation>Geräte&amp;kennung</translation>
    </message>
    <message>
        <source>CALREC_TAG</source>
        <translation>CALREC_TAG</translation>
    </message>
    <message>
        <source>Meter &amp;serial number</source>
        <translation>&amp;Seriennummer des Geräts</translation>
    </message>
    <message>
        <source>CALREC_SERIAL</source>
        <translation>CALREC_SERIAL</translation>
    </message>
    <message>
        <source>Sit&amp;e</source>
        <translation>&amp;Anlage</translation>
    </message>
    <message>
        <source>CALREC_SITE</source>
        <translation>CALREC_SITE</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>CALREC_LOCATION</source>
        <translation>CALREC_LOCATION</translation>
    </message>
    <message>
        <source>&amp;Ambient temperature (°C)</source>
        <translation>&amp;Umgebungstemperatur (°C)</translation>
    </message>
    <message>
        <source>CALREC_AMBIENT</source>
        <translation>CALREC_AMBIENT</translation>
    </message>
    <message>
        <source>&amp;Humidity (% RH)</source>
        <translation>&amp;Luftfeuchte (% rF)</translation>
    </message>
    <message>
        <source>CALREC_HUMIDITY</source>
        <translation>CALREC_HUMIDITY</translation>
    </message>
    <message>
        <source>Tech&amp;nician</source>
        <translation>Tec&amp;hniker</translation>
    </message>
    <message>
        <source>CALREC_TECHNICIAN</source>
        <translation>CALREC_TECHNICIAN</translation>
    </message>
    <message>
        <source>Appro&amp;ver (optional)</source>
        <translation>&amp;Freigabe durch (optional)</translation>
    </message>
    <message>
        <source>CALREC_APPROVER</source>
        <translation>CALREC_APPROVER</translation>
    </message>
    <message>
        <source>CALREC_MESSAGE</source>
        <translation>CALREC_MESSAGE</translation>
    </message>
    <message>
        <source>CalRecordStartOk</source>
        <translation>CalRecordStartOk</translation>
    </message>
    <message>
        <source>CALREC_OK</source>
        <translation>CALREC_OK</translation>
    </message>
    <message>
        <source>Start &amp;record</source>
        <translation>Protokoll &amp;beginnen</translation>
    </message>
    <message>
        <source>CalRecordStartCancel</source>
        <translation>CalRecordStartCancel</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>TRAFFIC_CLOSE</source>
        <translation>TRAFFIC_CLOSE</translation>
    </message>
    <message>
        <source>Quillspan traffic</source>
        <translation>Quillspan-Datenverkehr</translation>
    </message>
    <message>
        <source>TRAFFIC_PANEL</source>
        <translation>TRAFFIC_PANEL</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Datenverkehr</translation>
    </message>
    <message>
        <source>TRAFFIC_TEXT</source>
        <translation>TRAFFIC_TEXT</translation>
    </message>
    <message>
        <source>TrafficClear</source>
        <translation>TrafficClear</translation>
    </message>
    <message>
        <source>TRAFFIC_CLEAR</source>
        <translation>TRAFFIC_CLEAR</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>TrafficClose</source>
        <translation>TrafficClose</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>CAL_RECORD_AREA</source>
        <translation>CAL_RECORD_AREA</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillspan&lt;/h3&gt;
&lt;p&gt;Quillspan reads, edits, writes and calibrates a QX-2700 universal-input
process meter over an RS-232 line: input type (thermocouple, DC voltage, DC
current), engineering units, decimal point, input ranges, scaling, alarms,
talk interval, and the meter&apos;s calibration. Messages appear on the status line
at the bottom of the window. &lt;b&gt;Done&lt;/b&gt; closes the program; the port, baud
rate and intro-sound choice are remembered.&lt;/p&gt;

&lt;h4&gt;Connecting the meter&lt;/h4&gt;
&lt;ul&gt;
&lt;li&gt;Connect the meter&apos;s RS-232 port to a serial port of the computer. The
line runs at 8 data bits, no parity, 1 stop bit, no handshake. Pick the port
and the meter&apos;s baud rate on the &lt;b&gt;Port&lt;/b&gt; page; a change reopens the port
at once.&lt;/li&gt;
&lt;li&gt;Port numbers: COM1&amp;ndash;COM16 are /dev/ttyS0&amp;ndash;/dev/ttyS15,
COM17&amp;ndash;COM32 are /dev/ttyUSB0&amp;ndash;/dev/ttyUSB15 (USB adapters),
COM33&amp;ndash;COM40 are /dev/ttyACM0&amp;ndash;/dev/ttyACM7. The port list shows the
device of each number.&lt;/li&gt;
&lt;li&gt;The environment variable &lt;tt&gt;QUILLSPAN_COM&amp;lt;n&amp;gt;&lt;/tt&gt; names the device
of port &lt;i&gt;n&lt;/i&gt; and wins over this rule, e.g.
&lt;tt&gt;QUILLSPAN_COM1=/dev/pts/3&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Your user must be a member of the &lt;tt&gt;dialout&lt;/tt&gt; group to open serial
ports (log in again after being added).&lt;/li&gt;
&lt;li&gt;A meter behind a device server: type the server&apos;s address in &lt;b&gt;Or
address&lt;/b&gt; on the Port page, &lt;tt&gt;rfc2217://HOST:PORT&lt;/tt&gt; for a server that
sets the line by RFC 2217 (ser2net&apos;s telnet mode), &lt;tt&gt;socket://HOST:PORT&lt;/tt&gt;
for one that passes the bytes as they are.&lt;/li&gt;
&lt;li&gt;At start the program looks for the meter and reads its settings.
&amp;quot;QX-2700 may not be connected!&amp;quot; means no answer came: check the
cable, the port and the baud rate, then press &lt;b&gt;Read from meter&lt;/b&gt;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h4&gt;Reading and writing settings&lt;/h4&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Read from meter&lt;/b&gt; (Input page) fills the page with the meter&apos;s
settings.&lt;/li&gt;
&lt;li&gt;Edit the page, then press &lt;b&gt;Write to meter&lt;/b&gt;. After you confirm, the
settings are sent one by one; the status line ends with &amp;quot;Configuration
OK!&amp;quot; or &amp;quot;Configuration incomplete or failed!&amp;quot;.&lt;/li&gt;
&lt;li&gt;A change of input type or thermocouple type is sent to the meter at once,
and the settings are read back.&lt;/li&gt;
&lt;li&gt;Engineering units: pick a unit in the list (picking a group picks its
first unit). The unit in use is shown white on dark red. Picking a range
preset fills in the low and high values. Two- and three-decimal displays are
offered after a read from a meter on voltage or current input.&lt;/li&gt;
&lt;li&gt;Talk interval: set the seconds on the Port page and press &lt;b&gt;Set talk
interval&lt;/b&gt;; it is sent at once.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Factory defaults&lt;/b&gt; restores the meter&apos;s factory settings after a
confirmation, then reads them back.&lt;/li&gt;
&lt;/ul&gt;

&lt;h4&gt;Calibration&lt;/h4&gt;
&lt;ol&gt;
&lt;li&gt;Tick &lt;b&gt;Enable calibration&lt;/b&gt; on the Port page (a meter must answer),
type the calibration password and press &lt;b&gt;OK&lt;/b&gt;. The Calibration page opens;
clearing the box locks it again.&lt;/li&gt;
&lt;li&gt;Apply the reference signal for the point to the meter&apos;s input.&lt;/li&gt;
&lt;li&gt;Pick the point in the Thermocouple, Current or Voltage list and press that
list&apos;s &lt;b&gt;Calibrate&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;The status line shows the value the meter returned. The last point
calibrated in each list is shown in dark red.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Cold junction: &lt;b&gt;Calibrate cold junction&lt;/b&gt; uses the meter&apos;s own reading
and shows the values it returns; &lt;b&gt;Calibrate at temperature&lt;/b&gt; sends the
reference temperature typed in (&amp;deg;C, one decimal).&lt;/p&gt;

&lt;h4&gt;Configuration files&lt;/h4&gt;
&lt;p&gt;The &lt;b&gt;Config&lt;/b&gt; page shows a summary of the settings. &lt;b&gt;Save
file...&lt;/b&gt; writes them to a &lt;tt&gt;.qsf&lt;/tt&gt; file: these are the settings last
read from the meter, written to it or loaded from a file, not edits that have
not been written yet. &lt;b&gt;Load file...&lt;/b&gt; puts a file&apos;s settings into the
program and the Input page; nothing is sent until you press &lt;b&gt;Write to
meter&lt;/b&gt;.&lt;/p&gt;

&lt;h4&gt;Checking a change&lt;/h4&gt;
&lt;ul&gt;
&lt;li&gt;The question before a write lists what it will change on the meter,
field by field: the value the meter holds and the one about to be sent.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Compare with meter...&lt;/b&gt; (Config page) reads the meter and lists
where it differs from the file named on the page.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Log to file&lt;/b&gt; (Port page) writes every exchange with the meter to
&lt;tt&gt;~/.local/share/Quillspan/traffic.log&lt;/tt&gt;; &lt;b&gt;Show traffic...&lt;/b&gt;
shows each command and reply in a window of its own as it happens.&lt;/li&gt;
&lt;li&gt;Every write, talk-interval set, factory reset and calibration is
recorded in &lt;tt&gt;~/.local/share/Quillspan/history.jsonl&lt;/tt&gt;;
&lt;b&gt;Print report...&lt;/b&gt; (Config page) saves the summary, the meter and the
latest records as a PDF.&lt;/li&gt;
&lt;/ul&gt;

&lt;h4&gt;Keys&lt;/h4&gt;
&lt;p&gt;F5 reads the meter, Ctrl+O loads a file, Ctrl+S saves one, F1 shows this
page and Ctrl+Q quits. Alt+1 to Alt+5 open the pages, Ctrl+Tab and
Ctrl+Shift+Tab turn them. Alt and a control&apos;s underlined letter reach
it.&lt;/p&gt;

&lt;h4&gt;Standard and panel-mount meters&lt;/h4&gt;
&lt;p&gt;The program tells the two apart by the meter&apos;s firmware version. Only the
panel-mount meter has the alarm deadband, the thermocouple offset and type
selection, the middle thermocouple calibration point and the cold-junction
calibration. With a standard meter these controls are dimmed and the middle
point is removed from the list.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillspan&lt;/h3&gt;
&lt;p&gt;Quillspan liest, bearbeitet, schreibt und kalibriert einen
Universal-Prozessanzeiger QX-2700 über eine RS-232-Leitung: Eingangsart
(Thermoelement, Gleichspannung, Gleichstrom), Anzeigeeinheit, Dezimalpunkt,
Eingangsbereiche, Skalierung, Alarme, Sendeintervall und die Kalibrierung des
Geräts. Meldungen erscheinen in der Statuszeile am unteren Fensterrand.
&lt;b&gt;Fertig&lt;/b&gt; beendet das Programm; Schnittstelle, Baudrate und die Wahl des
Intro-Tons bleiben gespeichert.&lt;/p&gt;

&lt;h4&gt;Gerät anschließen&lt;/h4&gt;
&lt;ul&gt;
&lt;li&gt;Verbinden Sie die RS-232-Schnittstelle des Geräts mit einer seriellen
Schnittstelle des Computers. Die Leitung arbeitet mit 8 Datenbits, ohne
Parität, 1 Stoppbit, ohne Handshake. Wählen Sie Schnittstelle und Baudrate des
Geräts auf der Seite &lt;b&gt;Schnittstelle&lt;/b&gt;; eine Änderung öffnet die
Schnittstelle sofort neu.&lt;/li&gt;
&lt;li&gt;Schnittstellennummern: COM1&amp;ndash;COM16 sind /dev/ttyS0&amp;ndash;/dev/ttyS15,
COM17&amp;ndash;COM32 sind /dev/ttyUSB0&amp;ndash;/dev/ttyUSB15 (USB-Adapter),
COM33&amp;ndash;COM40 sind /dev/ttyACM0&amp;ndash;/dev/ttyACM7. Die Liste der
Schnittstellen zeigt das Gerät zu jeder Nummer.&lt;/li&gt;
&lt;li&gt;Die Umgebungsvariable &lt;tt&gt;QUILLSPAN_COM&amp;lt;n&amp;gt;&lt;/tt&gt; nennt das Gerät der
Schnittstelle &lt;i&gt;n&lt;/i&gt; und hat Vorrang vor dieser Regel, z.&amp;nbsp;B.
&lt;tt&gt;QUILLSPAN_COM1=/dev/pts/3&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Um serielle Schnittstellen zu öffnen, muss Ihr Benutzer Mitglied der Gruppe
&lt;tt&gt;dialout&lt;/tt&gt; sein (nach der Aufnahme neu anmelden).&lt;/li&gt;
&lt;li&gt;Ein Gerät hinter einem Geräteserver: Tragen Sie die Adresse des Servers
unter &lt;b&gt;Oder Adresse&lt;/b&gt; auf der Seite &lt;b&gt;Schnittstelle&lt;/b&gt; ein,
&lt;tt&gt;rfc2217://HOST:PORT&lt;/tt&gt; für einen Server, der die Leitung nach RFC 2217
einstellt (ser2net im Telnet-Modus), &lt;tt&gt;socket://HOST:PORT&lt;/tt&gt; für einen, der
die Bytes unverändert weiterreicht.&lt;/li&gt;
&lt;li&gt;Beim Start sucht das Programm das Gerät und liest dessen Einstellungen.
&amp;bdquo;QX-2700 ist möglicherweise nicht angeschlossen!&amp;ldquo; bedeutet, dass
keine Antwort kam: Prüfen Sie Kabel, Schnittstelle und Baudrate und drücken
Sie dann &lt;b&gt;Vom Gerät lesen&lt;/b&gt;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h4&gt;Einstellungen lesen und schreiben&lt;/h4&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Vom Gerät lesen&lt;/b&gt; (Seite Eingang) füllt die Seite mit den
Einstellungen des Geräts.&lt;/li&gt;
&lt;li&gt;Bearbeiten Sie die Seite und drücken Sie dann &lt;b&gt;Ins Gerät schreiben&lt;/b&gt;.
Nach Ihrer Bestätigung werden die Einstellungen einzeln gesendet; die
Statuszeile endet mit &amp;bdquo;Konfiguration OK!&amp;ldquo; oder &amp;bdquo;Konfiguration
unvollständig oder fehlgeschlagen!&amp;ldquo;.&lt;/li&gt;
&lt;li&gt;Eine Änderung der Eingangsart oder des Thermoelementtyps wird sofort an
das Gerät gesendet, danach werden die Einstellungen zurückgelesen.&lt;/li&gt;
&lt;li&gt;Anzeigeeinheit: Wählen Sie eine Einheit in der Liste (die Wahl einer
Gruppe wählt deren erste Einheit). Die verwendete Einheit erscheint weiß auf
Dunkelrot. Die Wahl einer Bereichsvorgabe trägt Anfangs- und Endwert ein.
Anzeigen mit zwei und drei Nachkommastellen werden angeboten, nachdem ein
Gerät mit Spannungs- oder Stromeingang gelesen wurde.&lt;/li&gt;
&lt;li&gt;Sendeintervall: Stellen Sie die Sekunden auf der Seite Schnittstelle ein
und drücken Sie &lt;b&gt;Sendeintervall setzen&lt;/b&gt;; der Wert wird sofort
gesendet.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Werkseinstellungen&lt;/b&gt; stellt nach einer Rückfrage die
Werkseinstellungen des Geräts wieder her und liest sie zurück.&lt;/li&gt;
&lt;/ul&gt;

&lt;h4&gt;Kalibrierung&lt;/h4&gt;
&lt;ol&gt;
&lt;li&gt;Kreuzen Sie &lt;b&gt;Kalibrierung freigeben&lt;/b&gt; auf der Seite Schnittstelle an
(ein Gerät muss antworten), geben Sie das Kalibrierpasswort ein und drücken
Sie &lt;b&gt;OK&lt;/b&gt;. Die Seite Kalibrierung öffnet sich; wird das Kästchen geleert,
ist sie wieder gesperrt.&lt;/li&gt;
&lt;li&gt;Legen Sie das Referenzsignal des Punkts an den Eingang des Geräts an.&lt;/li&gt;
&lt;li&gt;Wählen Sie den Punkt in der Liste Thermoelement, Strom oder Spannung und
drücken Sie &lt;b&gt;Kalibrieren&lt;/b&gt; dieser Liste.&lt;/li&gt;
&lt;li&gt;Die Statuszeile zeigt den Wert, den das Gerät zurückgab. Der zuletzt
kalibrierte Punkt jeder Liste ist dunkelrot markiert.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Vergleichsstelle: &lt;b&gt;Vergleichsstelle kalibrieren&lt;/b&gt; verwendet die eigene
Messung des Geräts und zeigt die zurückgegebenen Werte; &lt;b&gt;Bei Temperatur
kalibrieren&lt;/b&gt; sendet die eingegebene Referenztemperatur (&amp;deg;C, eine
Nachkommastelle).&lt;/p&gt;

&lt;h4&gt;Konfigurationsdateien&lt;/h4&gt;
&lt;p&gt;Die Seite &lt;b&gt;Konfiguration&lt;/b&gt; zeigt eine Übersicht der Einstellungen.
&lt;b&gt;Datei speichern...&lt;/b&gt; schreibt sie in eine &lt;tt&gt;.qsf&lt;/tt&gt;-Datei: Das sind die
Einstellungen, die zuletzt aus dem Gerät gelesen, in das Gerät geschrieben oder
aus einer Datei geladen wurden, keine noch nicht geschriebenen Änderungen.
&lt;b&gt;Datei laden...&lt;/b&gt; übernimmt die Einstellungen einer Datei in das Programm
und die Seite Eingang; gesendet wird erst, wenn Sie &lt;b&gt;Ins Gerät
schreiben&lt;/b&gt; drücken.&lt;/p&gt;

&lt;h4&gt;Eine Änderung prüfen&lt;/h4&gt;
&lt;ul&gt;
&lt;li&gt;Die Rückfrage vor dem Schreiben listet Feld für Feld auf, was sich im Gerät
ändern wird: den Wert, den das Gerät hat, und den Wert, der gesendet wird.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Mit Gerät vergleichen...&lt;/b&gt; (Seite Konfiguration) liest das Gerät und
listet auf, worin es von der auf der Seite genannten Datei abweicht.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;In Datei protokollieren&lt;/b&gt; (Seite Schnittstelle) schreibt jeden
Austausch mit dem Gerät in
&lt;tt&gt;~/.local/share/Quillspan/traffic.log&lt;/tt&gt;; &lt;b&gt;Datenverkehr
anzeigen...&lt;/b&gt; zeigt jeden Befehl und jede Antwort laufend in einem eigenen
Fenster.&lt;/li&gt;
&lt;li&gt;Jedes Schreiben, jedes Setzen des Sendeintervalls, jedes Zurücksetzen auf
Werkseinstellungen und jede Kalibrierung wird in
&lt;tt&gt;~/.local/share/Quillspan/history.jsonl&lt;/tt&gt; festgehalten;
&lt;b&gt;Bericht drucken...&lt;/b&gt; (Seite Konfiguration) speichert die Übersicht, das
Gerät und die letzten Einträge als PDF.&lt;/li&gt;
&lt;/ul&gt;

&lt;h4&gt;Tasten&lt;/h4&gt;
&lt;p&gt;F5 liest das Gerät, Strg+O lädt eine Datei, Strg+S speichert eine, F1 zeigt
diese Seite und Strg+Q beendet das Programm. Alt+1 bis Alt+5 öffnen die Seiten,
Strg+Tab und Strg+Umschalt+Tab blättern durch sie. Alt und der unterstrichene
Buchstabe eines Bedienelements erreichen es.&lt;/p&gt;

&lt;h4&gt;Standard- und Schalttafelgeräte&lt;/h4&gt;
&lt;p&gt;Das Programm unterscheidet beide an der Firmware-Version des Geräts. Nur das
Schalttafelgerät hat Alarmhysterese, Thermoelement-Offset und -Typwahl, den
mittleren Kalibrierpunkt für Thermoelemente und die
Vergleichsstellenkalibrierung. Bei einem Standardgerät sind diese Bedienelemente
abgeblendet, und der mittlere Punkt fehlt in der Liste.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Quillspan</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Compare with meter</source>
        <translation>Mit Gerät vergleichen</translation>
    </message>
    <message>
        <source>Load Configuration File</source>
        <translation>Konfigurationsdatei laden</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Detecting QX-2700...</source>
        <translation>QX-2700 wird gesucht...</translation>
    </message>
    <message>
        <source>QX-2700 may not be connected!</source>
        <translation>QX-2700 ist möglicherweise nicht angeschlossen!</translation>
    </message>
    <message>
        <source>Response error from QX-2700</source>
        <translation>Antwortfehler vom QX-2700</translation>
    </message>
    <message>
        <source>Reading status...</source>
        <translation>Status wird gelesen...</translation>
    </message>
    <message>
        <source>Incorrect Response or miscongigured Unit!</source>
        <translation>Falsche Antwort oder falsch konfiguriertes Gerät!</translation>
    </message>
    <message>
        <source>Status read OK!</source>
        <translation>Status gelesen, OK!</translation>
    </message>
    <message>
        <source>Setting configuration...</source>
        <translation>Konfiguration wird geschrieben...</translation>
    </message>
    <message>
        <source>Set the QX-2700 with these settings?</source>
        <translation>Den QX-2700 mit diesen Einstellungen konfigurieren?</translation>
    </message>
    <message>
        <source>Set cancelled!</source>
        <translation>Schreiben abgebrochen!</translation>
    </message>
    <message>
        <source>Configuration incomplete or failed!</source>
        <translation>Konfiguration unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Configuration OK!</source>
        <translation>Konfiguration OK!</translation>
    </message>
    <message>
        <source>Not written: %1 holds a value beyond what its field can show.</source>
        <translation>Nicht geschrieben: %1 enthält einen Wert, den das Feld nicht darstellen kann.</translation>
    </message>
    <message>
        <source>Changing input type...!</source>
        <translation>Eingangsart wird geändert...!</translation>
    </message>
    <message>
        <source>Setting talk time...</source>
        <translation>Sendeintervall wird gesetzt...</translation>
    </message>
    <message>
        <source>Talk time set incomplete or failed!</source>
        <translation>Setzen des Sendeintervalls unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Talk time set OK!</source>
        <translation>Sendeintervall gesetzt, OK!</translation>
    </message>
    <message>
        <source>Restoring to factory defaults...</source>
        <translation>Werkseinstellungen werden wiederhergestellt...</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to factory defaults?</source>
        <translation>Möchten Sie die Werkseinstellungen wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Factory defaults cancelled!</source>
        <translation>Werkseinstellungen abgebrochen!</translation>
    </message>
    <message>
        <source>Factory defaults process incomplete or failed!</source>
        <translation>Wiederherstellen der Werkseinstellungen unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Factory defaults restored OK!</source>
        <translation>Werkseinstellungen wiederhergestellt, OK!</translation>
    </message>
    <message>
        <source>%1 Not recorded in the history: %2.</source>
        <translation>%1 Nicht im Verlauf festgehalten: %2.</translation>
    </message>
    <message>
        <source>The meter sent an empty reply.</source>
        <translation>Das Gerät hat eine leere Antwort gesendet.</translation>
    </message>
    <message>
        <source>TC point Calibrated at %1!</source>
        <translation>Thermoelementpunkt bei %1 kalibriert!</translation>
    </message>
    <message>
        <source>TC point Calibration incomplete or failed!</source>
        <translation>Kalibrierung des Thermoelementpunkts unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Current point Calibrated at %1!</source>
        <translation>Strompunkt bei %1 kalibriert!</translation>
    </message>
    <message>
        <source>Current point Calibration incomplete or failed!</source>
        <translation>Kalibrierung des Strompunkts unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Voltage point Calibrated at %1!</source>
        <translation>Spannungspunkt bei %1 kalibriert!</translation>
    </message>
    <message>
        <source>Voltage point Calibration incomplete or failed!</source>
        <translation>Kalibrierung des Spannungspunkts unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cold junction point calibration incomplete or failed!</source>
        <translation>Vergleichsstellenkalibrierung unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cold junction point calibrated Ok.</source>
        <translation>Vergleichsstelle kalibriert, OK.</translation>
    </message>
    <message>
        <source>Cold junction Temp_Accue calibration incomplete or failed!</source>
        <translation>Vergleichsstellenkalibrierung (Temp_Accue) unvollständig oder fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cold junction Temp_Accue calibrated at %1</source>
        <translation>Vergleichsstelle (Temp_Accue) bei %1 kalibriert</translation>
    </message>
    <message>
        <source>Calibrating high and low points...</source>
        <translation>Oberer und unterer Punkt werden kalibriert...</translation>
    </message>
    <message>
        <source>Error loading configuration file</source>
        <translation>Fehler beim Laden der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Configuration file loaded successfully!</source>
        <translation>Konfigurationsdatei erfolgreich geladen!</translation>
    </message>
    <message>
        <source>Error saving configuration file.</source>
        <translation>Fehler beim Speichern der Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>Configuration file saved successfully!</source>
        <translation>Konfigurationsdatei erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Load or save a configuration file first.</source>
        <translation>Laden oder speichern Sie zuerst eine Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>The meter compared with %1:</source>
        <translation>Das Gerät im Vergleich mit %1:</translation>
    </message>
    <message>
        <source>The meter holds the file&apos;s settings.</source>
        <translation>Das Gerät enthält die Einstellungen der Datei.</translation>
    </message>
    <message>
        <source>The meter differs from the file in 1 field.</source>
        <translation>Das Gerät weicht in 1 Feld von der Datei ab.</translation>
    </message>
    <message>
        <source>The meter differs from the file in %1 fields.</source>
        <translation>Das Gerät weicht in %1 Feldern von der Datei ab.</translation>
    </message>
    <message>
        <source>%1: meter %2, file %3</source>
        <translation>%1: Gerät %2, Datei %3</translation>
    </message>
    <message>
        <source>no differences</source>
        <translation>keine Abweichungen</translation>
    </message>
    <message>
        <source>Quillspan report</source>
        <translation>Quillspan-Bericht</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>%1 version %2 on %3</source>
        <translation>%1 Version %2 an %3</translation>
    </message>
    <message>
        <source>No meter detected in this run.</source>
        <translation>In dieser Sitzung wurde kein Gerät erkannt.</translation>
    </message>
    <message>
        <source>Settings summary</source>
        <translation>Übersicht der Einstellungen</translation>
    </message>
    <message>
        <source>Latest changes</source>
        <translation>Letzte Änderungen</translation>
    </message>
    <message>
        <source>No changes recorded.</source>
        <translation>Keine Änderungen festgehalten.</translation>
    </message>
    <message>
        <source>%1 version %2, </source>
        <translation>%1 Version %2, </translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>Schnittstelle %1</translation>
    </message>
    <message>
        <source>Outcome: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Sent:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <source>field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>before</source>
        <translation>vorher</translation>
    </message>
    <message>
        <source>after</source>
        <translation>nachher</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>Error saving report.</source>
        <translation>Fehler beim Speichern des Berichts.</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Bericht gespeichert in %1</translation>
    </message>
    <message>
        <source>Report saved to %1 without the history: %2.</source>
        <translation>Bericht ohne Verlauf gespeichert in %1: %2.</translation>
    </message>
    <message>
        <source>The meter has not been read %1, so what it holds now is not known. To be sent:</source>
        <translation>Das Gerät wurde %1 nicht gelesen, sein aktueller Inhalt ist daher nicht bekannt. Zu senden:</translation>
    </message>
    <message>
        <source>since start-up</source>
        <translation>seit dem Programmstart</translation>
    </message>
    <message>
        <source>since the port changed</source>
        <translation>seit dem Wechsel der Schnittstelle</translation>
    </message>
    <message>
        <source>since a change that did not complete</source>
        <translation>seit einer nicht abgeschlossenen Änderung</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>Unchanged:</source>
        <translation>Unverändert:</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>keine Änderungen</translation>
    </message>
    <message>
        <source>%1: meter %2, new %3</source>
        <translation>%1: Gerät %2, neu %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>input class</source>
        <translation>Eingangsart</translation>
    </message>
    <message>
        <source>units code</source>
        <translation>Einheitencode</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>alarm high</source>
        <translation>oberer Alarm</translation>
    </message>
    <message>
        <source>alarm low</source>
        <translation>unterer Alarm</translation>
    </message>
    <message>
        <source>alarm low enabled</source>
        <translation>unterer Alarm ein</translation>
    </message>
    <message>
        <source>alarm high enabled</source>
        <translation>oberer Alarm ein</translation>
    </message>
    <message>
        <source>voltage range low</source>
        <translation>Spannungsbereich Anfang</translation>
    </message>
    <message>
        <source>voltage range high</source>
        <translation>Spannungsbereich Ende</translation>
    </message>
    <message>
        <source>current range low</source>
        <translation>Strombereich Anfang</translation>
    </message>
    <message>
        <source>current range high</source>
        <translation>Strombereich Ende</translation>
    </message>
    <message>
        <source>deadband</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>thermocouple offset</source>
        <translation>Thermoelement-Offset</translation>
    </message>
    <message>
        <source>scaling low</source>
        <translation>Skalierung Anfang</translation>
    </message>
    <message>
        <source>scaling high</source>
        <translation>Skalierung Ende</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>Eingangsart %1</translation>
    </message>
    <message>
        <source>units code %1</source>
        <translation>Einheitencode %1</translation>
    </message>
    <message>
        <source>decimal point %1</source>
        <translation>Dezimalpunkt %1</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>Oberer Alarm</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>Unterer Alarm</translation>
    </message>
    <message>
        <source>Voltage Range Low</source>
        <translation>Spannungsbereich Anfang</translation>
    </message>
    <message>
        <source>Voltage Range High</source>
        <translation>Spannungsbereich Ende</translation>
    </message>
    <message>
        <source>Current Range Low</source>
        <translation>Strombereich Anfang</translation>
    </message>
    <message>
        <source>Current Range High</source>
        <translation>Strombereich Ende</translation>
    </message>
    <message>
        <source>Alarm Deadband</source>
        <translation>Alarmhysterese</translation>
    </message>
    <message>
        <source>TC Offset</source>
        <translation>TC-Offset</translation>
    </message>
    <message>
        <source>Scaling Low</source>
        <translation>Skalierung Anfang</translation>
    </message>
    <message>
        <source>Scaling High</source>
        <translation>Skalierung Ende</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>Eingangsart</translation>
    </message>
    <message>
        <source>Engineering Units</source>
        <translation>Anzeigeeinheit</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Alalrm High</source>
        <translation>Oberer Alarm</translation>
    </message>
    <message>
        <source>Alalrm Low</source>
        <translation>Unterer Alarm</translation>
    </message>
    <message>
        <source>TC type</source>
        <translation>TC-Typ</translation>
    </message>
    <message>
        <source>Talk Time Interval</source>
        <translation>Sendeintervall</translation>
    </message>
    <message>
        <source>%1v</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1mA</source>
        <translation>%1 mA</translation>
    </message>
    <message>
        <source>%1 - Enabled: %2</source>
        <translation>%1 - Aktiviert: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 type</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The device server at %1</source>
        <translation>Der Geräteserver unter %1</translation>
    </message>
    <message>
        <source>The device server</source>
        <translation>Der Geräteserver</translation>
    </message>
    <message>
        <source>The address %1 is not one this program can use: write rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Die Adresse %1 kann dieses Programm nicht verwenden: Schreiben Sie rfc2217://HOST:PORT oder socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>The address is not one this program can use: write rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Diese Adresse kann das Programm nicht verwenden: Schreiben Sie rfc2217://HOST:PORT oder socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>%1 refused the connection: is it running, and is this its port?</source>
        <translation>%1 hat die Verbindung abgelehnt: Läuft er, und ist dies sein Port?</translation>
    </message>
    <message>
        <source>%1 cannot be reached: no route to its host.</source>
        <translation>%1 ist nicht erreichbar: keine Route zu seinem Host.</translation>
    </message>
    <message>
        <source>%1 cannot be reached: its host name is not known.</source>
        <translation>%1 ist nicht erreichbar: sein Hostname ist unbekannt.</translation>
    </message>
    <message>
        <source>%1 did not answer within 5 s.</source>
        <translation>%1 hat nicht innerhalb von 5 s geantwortet.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>%1 closed the connection at once: another client may be using its port.</source>
        <translation>%1 hat die Verbindung sofort geschlossen: Möglicherweise verwendet ein anderer Client seinen Port.</translation>
    </message>
    <message>
        <source>%1 does not offer RFC 2217 port control; if it passes the data as it is, name the port socket://HOST:PORT.</source>
        <translation>%1 bietet keine Schnittstellensteuerung nach RFC 2217; wenn er die Daten unverändert weiterleitet, geben Sie die Schnittstelle als socket://HOST:PORT an.</translation>
    </message>
    <message>
        <source>%1 did not take the line settings (the baud rate, 8 data bits, no parity, 1 stop bit).</source>
        <translation>%1 hat die Leitungseinstellungen nicht übernommen (Baudrate, 8 Datenbits, keine Parität, 1 Stoppbit).</translation>
    </message>
    <message>
        <source>%1 reports an overrun on its serial line.</source>
        <translation>%1 meldet einen Überlauf auf seiner seriellen Leitung.</translation>
    </message>
    <message>
        <source>%1 reports a parity error on its serial line.</source>
        <translation>%1 meldet einen Paritätsfehler auf seiner seriellen Leitung.</translation>
    </message>
    <message>
        <source>%1 reports a framing error on its serial line.</source>
        <translation>%1 meldet einen Rahmenfehler auf seiner seriellen Leitung.</translation>
    </message>
    <message>
        <source>%1 reports a break on its serial line.</source>
        <translation>%1 meldet ein Break-Signal auf seiner seriellen Leitung.</translation>
    </message>
    <message>
        <source>%1: network error on the connection.</source>
        <translation>%1: Netzwerkfehler auf der Verbindung.</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>Unknown serial port error.</source>
        <translation>Unbekannter Fehler der seriellen Schnittstelle.</translation>
    </message>
    <message>
        <source>The serial port does not exist: no device stands for this port number, or it was unplugged.</source>
        <translation>Die serielle Schnittstelle existiert nicht: Zu dieser Schnittstellennummer gehört kein Gerät, oder es wurde abgezogen.</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>Die serielle Schnittstelle ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Input/output error on the serial port.</source>
        <translation>Ein-/Ausgabefehler an der seriellen Schnittstelle.</translation>
    </message>
    <message>
        <source>The serial port cannot be opened.</source>
        <translation>Die serielle Schnittstelle kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The serial port does not support this baud rate.</source>
        <translation>Die serielle Schnittstelle unterstützt diese Baudrate nicht.</translation>
    </message>
    <message>
        <source>Permission denied on the serial port. Add your user to the &apos;dialout&apos; group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Zugriff auf die serielle Schnittstelle verweigert. Nehmen Sie Ihren Benutzer in die Gruppe &apos;dialout&apos; auf (sudo usermod -aG dialout $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>The serial port is in use by another program.</source>
        <translation>Die serielle Schnittstelle wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The serial port was disconnected while in use.</source>
        <translation>Die Verbindung zur seriellen Schnittstelle wurde während der Verwendung getrennt.</translation>
    </message>
    <message>
        <source>Timeout while writing to the serial port.</source>
        <translation>Zeitüberschreitung beim Schreiben auf die serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>Timeout: the meter did not answer in time.</source>
        <translation>Zeitüberschreitung: Das Gerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>No frame start or end received from the meter.</source>
        <translation>Kein Rahmenanfang oder -ende vom Gerät empfangen.</translation>
    </message>
    <message>
        <source>Serial port error %1.</source>
        <translation>Fehler %1 der seriellen Schnittstelle.</translation>
    </message>
    <message>
        <source>Some program information could not be retrieved. Defaults will be used.</source>
        <translation>Einige Programmeinstellungen konnten nicht gelesen werden. Es werden Standardwerte verwendet.</translation>
    </message>
    <message>
        <source>%1. Some program information could not be saved.</source>
        <translation>%1. Einige Programmeinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The window definition %1 could not be loaded. Reinstall Quillspan.</source>
        <translation>Die Fensterdefinition %1 konnte nicht geladen werden. Installieren Sie Quillspan neu.</translation>
    </message>
    <message>
        <source>The traffic log is not written: %1.</source>
        <translation>Das Datenverkehrsprotokoll wird nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>Quillspan™  Version %1  -  Velmar: process meters set up right, every time</source>
        <translation>Quillspan™  Version %1  -  Velmar: Prozessanzeiger, jedes Mal richtig eingestellt</translation>
    </message>
    <message>
        <source>Configuration incomplete or failed! Not acknowledged: %1</source>
        <translation>Konfiguration unvollständig oder fehlgeschlagen! Nicht bestätigt: %1</translation>
    </message>
    <message>
        <source>%1 No reply to %2.</source>
        <translation>%1 Keine Antwort auf %2.</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>the meter was read, but its settings could not be saved to %1: %2</source>
        <translation>das Gerät wurde gelesen, aber seine Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>writing %1 settings</source>
        <translation>%1 Einstellungen werden geschrieben</translation>
    </message>
    <message>
        <source>interrupted: %1 of %2 settings written, nothing more sent</source>
        <translation>abgebrochen: %1 von %2 Einstellungen geschrieben, nichts weiter gesendet</translation>
    </message>
    <message>
        <source>interrupted %1</source>
        <translation>abgebrochen %1</translation>
    </message>
    <message>
        <source>before this meter was started: nothing was sent</source>
        <translation>bevor dieses Gerät gestartet wurde: nichts wurde gesendet</translation>
    </message>
    <message>
        <source>before writing: nothing was written</source>
        <translation>vor dem Schreiben: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>before the settings were read</source>
        <translation>bevor die Einstellungen gelesen wurden</translation>
    </message>
    <message>
        <source>after detection: the talk interval was not sent</source>
        <translation>nach der Erkennung: das Sendeintervall wurde nicht gesendet</translation>
    </message>
    <message>
        <source>after detection: the reset was not sent</source>
        <translation>nach der Erkennung: das Zurücksetzen wurde nicht gesendet</translation>
    </message>
    <message>
        <source>before the read-back: every setting was sent, none was read back</source>
        <translation>vor dem Zurücklesen: alle Einstellungen wurden gesendet, keine wurde zurückgelesen</translation>
    </message>
    <message>
        <source>opening at %1 baud</source>
        <translation>beim Öffnen mit %1 Baud</translation>
    </message>
    <message>
        <source>detecting</source>
        <translation>bei der Erkennung</translation>
    </message>
    <message>
        <source>reading the settings</source>
        <translation>beim Lesen der Einstellungen</translation>
    </message>
    <message>
        <source>setting the talk interval</source>
        <translation>beim Setzen des Sendeintervalls</translation>
    </message>
    <message>
        <source>restoring the factory defaults</source>
        <translation>beim Wiederherstellen der Werkseinstellungen</translation>
    </message>
    <message>
        <source>reading back</source>
        <translation>beim Zurücklesen</translation>
    </message>
    <message>
        <source>not recorded in the history: %1</source>
        <translation>nicht im Verlauf festgehalten: %1</translation>
    </message>
    <message>
        <source>written: %1</source>
        <translation>geschrieben: %1</translation>
    </message>
    <message>
        <source>sent, not confirmed: %1</source>
        <translation>gesendet, nicht bestätigt: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Found %1 version %2</source>
        <translation>%1 Version %2 gefunden</translation>
    </message>
    <message>
        <source>--port needs a device</source>
        <translation>--port braucht ein Gerät</translation>
    </message>
    <message>
        <source>--port %1: %2 (rfc2217://HOST:PORT or socket://HOST:PORT)</source>
        <translation>--port %1: %2 (rfc2217://HOST:PORT oder socket://HOST:PORT)</translation>
    </message>
    <message>
        <source>--com needs a port number from 1 to 255, not &apos;%1&apos;</source>
        <translation>--com braucht eine Portnummer von 1 bis 255, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no device stands for port %1</source>
        <translation>kein Gerät steht für Port %1</translation>
    </message>
    <message>
        <source>--baud needs a rate such as 9600, not &apos;%1&apos;</source>
        <translation>--baud braucht eine Baudrate wie 9600, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--jobs needs a number of meters from 1 up, not &apos;%1&apos;</source>
        <translation>--jobs braucht eine Anzahl Geräte ab 1, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>%1 takes no argument</source>
        <translation>%1 nimmt kein Argument</translation>
    </message>
    <message>
        <source>defaults resets the meter: confirm with --yes</source>
        <translation>defaults setzt das Gerät zurück: mit --yes bestätigen</translation>
    </message>
    <message>
        <source>read -o saves one meter: give one --port</source>
        <translation>read -o speichert ein Gerät: ein --port angeben</translation>
    </message>
    <message>
        <source>%1 needs one FILE.qsf</source>
        <translation>%1 braucht eine FILE.qsf</translation>
    </message>
    <message>
        <source>talk needs SECONDS from 0 to 255</source>
        <translation>talk braucht SECONDS von 0 bis 255</translation>
    </message>
    <message>
        <source>-o belongs to read only</source>
        <translation>-o gehört nur zu read</translation>
    </message>
    <message>
        <source>%1 belongs to fleet only</source>
        <translation>%1 gehört nur zu fleet</translation>
    </message>
    <message>
        <source>no meter given: use --port DEVICE or --com N</source>
        <translation>kein Gerät angegeben: --port DEVICE oder --com N verwenden</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 and %2 are the same meter</source>
        <translation>%1 und %2 sind dasselbe Gerät</translation>
    </message>
    <message>
        <source>fleet takes its meters from the manifest: no --port or --com</source>
        <translation>fleet nimmt seine Geräte aus dem Manifest: kein --port oder --com</translation>
    </message>
    <message>
        <source>history verify reads a file: no --port or --com</source>
        <translation>history verify liest eine Datei: kein --port oder --com</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 passt nicht zu %2</translation>
    </message>
    <message>
        <source>history needs verify [FILE]</source>
        <translation>history braucht verify [FILE]</translation>
    </message>
    <message>
        <source>history verify takes only --json</source>
        <translation>history verify nimmt nur --json</translation>
    </message>
    <message>
        <source>fleet needs apply, audit or backup</source>
        <translation>fleet braucht apply, audit oder backup</translation>
    </message>
    <message>
        <source>fleet %1 needs %2</source>
        <translation>fleet %1 braucht %2</translation>
    </message>
    <message>
        <source>--dry-run belongs to fleet apply</source>
        <translation>--dry-run gehört zu fleet apply</translation>
    </message>
    <message>
        <source>%1 belongs to fleet audit</source>
        <translation>%1 gehört zu fleet audit</translation>
    </message>
    <message>
        <source>not a usable configuration file</source>
        <translation>keine brauchbare Konfigurationsdatei</translation>
    </message>
    <message>
        <source>(see quillspan-cli --help)</source>
        <translation>(siehe quillspan-cli --help)</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>failed for a reason no one gave</source>
        <translation>fehlgeschlagen aus einem Grund, den niemand nannte</translation>
    </message>
    <message>
        <source>output lost: stdout cannot be written (%1)</source>
        <translation>Ausgabe verloren: stdout kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>stopping after the exchange in flight; a second signal ends at once</source>
        <translation>Halt nach dem laufenden Austausch; ein zweites Signal beendet sofort</translation>
    </message>
    <message>
        <source>%1: no history to verify</source>
        <translation>%1: kein Verlauf zu prüfen</translation>
    </message>
    <message>
        <source>%1: no history to verify (%2)</source>
        <translation>%1: kein Verlauf zu prüfen (%2)</translation>
    </message>
    <message>
        <source>%1: the chain is whole: %2 lines, %3 of them chained; the last line&apos;s SHA-256 is %4</source>
        <translation>%1: die Kette ist vollständig: %2 Zeilen, %3 davon verkettet; der SHA-256 der letzten Zeile ist %4</translation>
    </message>
    <message>
        <source>%1: the chain is broken at line %2: %3</source>
        <translation>%1: die Kette ist in Zeile %2 unterbrochen: %3</translation>
    </message>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>Zeile %1: Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1: a quote inside an unquoted cell</source>
        <translation>Zeile %1: ein Anführungszeichen in einer Zelle ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1: a quote is never closed</source>
        <translation>Zeile %1: ein Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>no header row: it needs at least the columns port and tag</source>
        <translation>keine Kopfzeile: sie braucht mindestens die Spalten port und tag</translation>
    </message>
    <message>
        <source>names no meter: add a row for each under the header</source>
        <translation>nennt kein Gerät: für jedes eine Zeile unter der Kopfzeile anfügen</translation>
    </message>
    <message>
        <source>no such manifest (a CSV file is needed)</source>
        <translation>kein solches Manifest (eine CSV-Datei wird gebraucht)</translation>
    </message>
    <message>
        <source>far too large for a manifest</source>
        <translation>viel zu groß für ein Manifest</translation>
    </message>
    <message>
        <source>not UTF-8 text: save it from the spreadsheet as CSV UTF-8</source>
        <translation>kein UTF-8-Text: aus der Tabellenkalkulation als CSV UTF-8 speichern</translation>
    </message>
    <message>
        <source>no name in the header</source>
        <translation>kein Name in der Kopfzeile</translation>
    </message>
    <message>
        <source>named twice in the header</source>
        <translation>zweimal in der Kopfzeile genannt</translation>
    </message>
    <message>
        <source>not a column a manifest has (%1)</source>
        <translation>keine Spalte eines Manifests (%1)</translation>
    </message>
    <message>
        <source>missing: every manifest needs the columns port and tag</source>
        <translation>fehlt: jedes Manifest braucht die Spalten port und tag</translation>
    </message>
    <message>
        <source>a cell beyond the header&apos;s last column</source>
        <translation>eine Zelle hinter der letzten Spalte der Kopfzeile</translation>
    </message>
    <message>
        <source>empty: every meter needs its port</source>
        <translation>leer: jedes Gerät braucht seinen Port</translation>
    </message>
    <message>
        <source>no device stands for %1</source>
        <translation>kein Gerät steht für %1</translation>
    </message>
    <message>
        <source>empty: every meter needs its tag</source>
        <translation>leer: jedes Gerät braucht seine Kennung</translation>
    </message>
    <message>
        <source>%1 is on row %2 too</source>
        <translation>%1 steht auch in Zeile %2</translation>
    </message>
    <message>
        <source>%1 is the meter of row %2 too</source>
        <translation>%1 ist auch das Gerät aus Zeile %2</translation>
    </message>
    <message>
        <source>not usable</source>
        <translation>nicht brauchbar</translation>
    </message>
    <message>
        <source>no template, and the row lacks %1: name a .qsf file or give every field</source>
        <translation>keine Vorlage, und der Zeile fehlt %1: eine .qsf-Datei nennen oder jedes Feld angeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on or off (true, false, on, off, 1 or 0)</source>
        <translation>„%1“ ist weder ein noch aus (true, false, on, off, 1 oder 0)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2</source>
        <translation>„%1“ ist %2</translation>
    </message>
    <message>
        <source>from the manifest&apos;s fields</source>
        <translation>aus den Feldern des Manifests</translation>
    </message>
    <message>
        <source>from %1 and the manifest&apos;s fields</source>
        <translation>aus %1 und den Feldern des Manifests</translation>
    </message>
    <message>
        <source>[ ]: a panel-mount meter only</source>
        <translation>[ ]: nur ein Schalttafelgerät</translation>
    </message>
    <message>
        <source>nothing sent: dry run</source>
        <translation>nichts gesendet: Probelauf</translation>
    </message>
    <message>
        <source>talk interval</source>
        <translation>Sendeintervall</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>erwartet</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>tatsächlich</translation>
    </message>
    <message>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <source>as the manifest says</source>
        <translation>wie im Manifest</translation>
    </message>
    <message>
        <source>%1: %2 as the manifest says, %3 drifted (%4), %5 not read</source>
        <translation>%1: %2 wie im Manifest, %3 abgewichen (%4), %5 nicht gelesen</translation>
    </message>
    <message>
        <source>1 meter</source>
        <translation>1 Gerät</translation>
    </message>
    <message>
        <source>%1 meters</source>
        <translation>%1 Geräte</translation>
    </message>
    <message>
        <source>1 field</source>
        <translation>1 Feld</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>Quillspan fleet audit</source>
        <translation>Quillspan-Prüfung der Geräteflotte</translation>
    </message>
    <message>
        <source>Manifest %1</source>
        <translation>Manifest %1</translation>
    </message>
    <message>
        <source>Audited %1</source>
        <translation>Geprüft %1</translation>
    </message>
    <message>
        <source>the audit could not be saved to %1: %2</source>
        <translation>die Prüfung konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>too long to name a file in the backup</source>
        <translation>zu lang, um eine Datei in der Sicherung zu benennen</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot make a new folder in %1</source>
        <translation>in %1 kann kein neuer Ordner angelegt werden</translation>
    </message>
    <message>
        <source>the backup&apos;s index could not be saved: %1</source>
        <translation>das Verzeichnis der Sicherung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>backed up %1 of %2 meters to %3 (index.json; fleet apply %4 restores them)</source>
        <translation>%1 von %2 Geräten gesichert in %3 (index.json; fleet apply %4 stellt sie wieder her)</translation>
    </message>
    <message>
        <source>Reads, edits, writes and calibrates a QX-2700 process meter over RS-232.</source>
        <translation>Liest, bearbeitet, schreibt und kalibriert ein QX-2700-Prozessmessgerät über RS-232.</translation>
    </message>
    <message>
        <source>The meter&apos;s port for this run: a device path, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>Der Port des Geräts für diesen Lauf: ein Gerätepfad, rfc2217://HOST:PORT oder socket://HOST:PORT.</translation>
    </message>
    <message>
        <source>A configuration file to load once the meter has been read.</source>
        <translation>Eine Konfigurationsdatei, die geladen wird, sobald das Gerät gelesen ist.</translation>
    </message>
    <message>
        <source>the argument %1 is not an option of quillspan; to open a file whose name starts with a dash, put -- before it: quillspan -- %1</source>
        <translation>das Argument %1 ist keine Option von quillspan; um eine Datei zu öffnen, deren Name mit einem Bindestrich beginnt, -- davor setzen: quillspan -- %1</translation>
    </message>
    <message>
        <source>give one FILE.qsf at most</source>
        <translation>höchstens eine FILE.qsf angeben</translation>
    </message>
    <message>
        <source>value %1 (%2) on line %3</source>
        <translation>Wert %1 (%2) in Zeile %3</translation>
    </message>
    <message>
        <source>%1 is %2, beyond any single-precision number</source>
        <translation>%1 ist %2, außerhalb jeder Zahl einfacher Genauigkeit</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>holds %1 of the 17 values</source>
        <translation>enthält %1 der 17 Werte</translation>
    </message>
    <message>
        <source>holds %1 values, not 17</source>
        <translation>enthält %1 Werte, nicht 17</translation>
    </message>
    <message>
        <source>holds %1 values, not 17 (a decimal comma?)</source>
        <translation>enthält %1 Werte, nicht 17 (ein Dezimalkomma?)</translation>
    </message>
    <message>
        <source>no line end after the last value: the file may be cut short</source>
        <translation>kein Zeilenende nach dem letzten Wert: die Datei ist vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>high alarm</source>
        <translation>oberer Alarm</translation>
    </message>
    <message>
        <source>high alarm enable</source>
        <translation>oberer Alarm ein</translation>
    </message>
    <message>
        <source>low alarm</source>
        <translation>unterer Alarm</translation>
    </message>
    <message>
        <source>low alarm enable</source>
        <translation>unterer Alarm ein</translation>
    </message>
    <message>
        <source>thermocouple type</source>
        <translation>Thermoelementtyp</translation>
    </message>
    <message>
        <source>not a network address</source>
        <translation>keine Netzwerkadresse</translation>
    </message>
    <message>
        <source>socket:// takes no options</source>
        <translation>socket:// nimmt keine Optionen</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>needs HOST:PORT</source>
        <translation>braucht HOST:PORT</translation>
    </message>
    <message>
        <source>the host is no IPv6 address</source>
        <translation>der Host ist keine IPv6-Adresse</translation>
    </message>
    <message>
        <source>the host may hold letters, digits, &apos;.&apos;, &apos;-&apos; and &apos;_&apos; only</source>
        <translation>der Host darf nur Buchstaben, Ziffern, &apos;.&apos;, &apos;-&apos; und &apos;_&apos; enthalten</translation>
    </message>
    <message>
        <source>needs a TCP port from 1 to 65535</source>
        <translation>braucht einen TCP-Port von 1 bis 65535</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>holds more than one calibration password</source>
        <translation>enthält mehr als ein Kalibrierpasswort</translation>
    </message>
    <message>
        <source>holds no calibration password</source>
        <translation>enthält kein Kalibrierpasswort</translation>
    </message>
    <message>
        <source>holds a damaged calibration password</source>
        <translation>enthält ein beschädigtes Kalibrierpasswort</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <translation>kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>belongs to another user (uid %1)</source>
        <translation>gehört einem anderen Benutzer (uid %1)</translation>
    </message>
    <message>
        <source>may be written by others than its owner</source>
        <translation>darf auch von anderen als dem Eigentümer geschrieben werden</translation>
    </message>
    <message>
        <source>is too large to be a password file</source>
        <translation>ist zu groß für eine Passwortdatei</translation>
    </message>
    <message>
        <source>quillspan: the calibration password file %1 %2; no password is accepted</source>
        <translation>quillspan: die Kalibrierpasswort-Datei %1 %2; kein Passwort wird angenommen</translation>
    </message>
    <message>
        <source>cannot be written: its folder cannot be made</source>
        <translation>kann nicht geschrieben werden: ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 %2; nothing was changed</source>
        <translation>%1 %2; nichts wurde geändert</translation>
    </message>
    <message>
        <source>line %1 is cut short: the history ends in the middle of a record</source>
        <translation>Zeile %1 ist abgeschnitten: der Verlauf endet mitten in einem Eintrag</translation>
    </message>
    <message>
        <source>line %1 is not a whole record: it was cut short or altered</source>
        <translation>Zeile %1 ist kein ganzer Eintrag: sie wurde abgeschnitten oder verändert</translation>
    </message>
    <message>
        <source>line %1 carries no hash of the line before it: it was inserted or altered</source>
        <translation>Zeile %1 trägt keinen Hash der Zeile davor: sie wurde eingefügt oder verändert</translation>
    </message>
    <message>
        <source>line 1 does not begin the history: records before it were removed</source>
        <translation>Zeile 1 beginnt den Verlauf nicht: Einträge davor wurden entfernt</translation>
    </message>
    <message>
        <source>line 1 was inserted before the history&apos;s first record</source>
        <translation>Zeile 1 wurde vor dem ersten Eintrag des Verlaufs eingefügt</translation>
    </message>
    <message>
        <source>lines 1 to %1 were inserted before the history&apos;s first record</source>
        <translation>Zeilen 1 bis %1 wurden vor dem ersten Eintrag des Verlaufs eingefügt</translation>
    </message>
    <message>
        <source>line %1 was inserted</source>
        <translation>Zeile %1 wurde eingefügt</translation>
    </message>
    <message>
        <source>lines %1 to %2 were inserted</source>
        <translation>Zeilen %1 bis %2 wurden eingefügt</translation>
    </message>
    <message>
        <source>line %1 was altered, or records were removed after it</source>
        <translation>Zeile %1 wurde verändert, oder Einträge danach wurden entfernt</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1: the record could not be written</source>
        <translation>%1: der Eintrag konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>device server, RFC 2217</source>
        <translation>Geräteserver, RFC 2217</translation>
    </message>
    <message>
        <source>device server, raw TCP</source>
        <translation>Geräteserver, reines TCP</translation>
    </message>
    <message>
        <source>%1  (no device)</source>
        <translation>%1  (kein Gerät)</translation>
    </message>
    <message>
        <source>%1  (absent)</source>
        <translation>%1  (nicht vorhanden)</translation>
    </message>
    <message>
        <source>%1  (no permission: join the dialout group)</source>
        <translation>%1  (keine Berechtigung: der Gruppe dialout beitreten)</translation>
    </message>
    <message>
        <source>no. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>The settings %1 do not exist</source>
        <translation>Die Einstellungen %1 existieren nicht</translation>
    </message>
    <message>
        <source>The settings %1 cannot be read</source>
        <translation>Die Einstellungen %1 können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The settings %1 are damaged</source>
        <translation>Die Einstellungen %1 sind beschädigt</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written</source>
        <translation>Die Einstellungen %1 können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>A setting is missing</source>
        <translation>Eine Einstellung fehlt</translation>
    </message>
    <message>
        <source>A setting is not a 32-bit number</source>
        <translation>Eine Einstellung ist keine 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>The settings %1 are too large</source>
        <translation>Die Einstellungen %1 sind zu groß</translation>
    </message>
    <message>
        <source>%1 is damaged or not a Quillspan file; nothing was changed</source>
        <translation>%1 ist beschädigt oder keine Quillspan-Datei; nichts wurde geändert</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: no such calibration record</source>
        <translation>%1: kein solches Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>a reference standard needs an ID</source>
        <translation>ein Referenznormal braucht eine ID</translation>
    </message>
    <message>
        <source>the register already holds a reference %1</source>
        <translation>das Verzeichnis enthält bereits eine Referenz %1</translation>
    </message>
    <message>
        <source>a reference standard needs its calibration date and due date (YYYY-MM-DD)</source>
        <translation>ein Referenznormal braucht sein Kalibrierdatum und sein Fälligkeitsdatum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>the due date %1 lies before the calibration date %2</source>
        <translation>das Fälligkeitsdatum %1 liegt vor dem Kalibrierdatum %2</translation>
    </message>
    <message>
        <source>the expanded uncertainty U must be a number of 0 or more</source>
        <translation>die erweiterte Messunsicherheit U muss eine Zahl von 0 oder mehr sein</translation>
    </message>
    <message>
        <source>the coverage factor k must be above 0</source>
        <translation>der Erweiterungsfaktor k muss größer als 0 sein</translation>
    </message>
    <message>
        <source>no reference standard %1 in the register</source>
        <translation>kein Referenznormal %1 im Verzeichnis</translation>
    </message>
    <message>
        <source>reference standard %1 was due for calibration on %2 and cannot be used for a record</source>
        <translation>Referenznormal %1 war am %2 zur Kalibrierung fällig und kann für kein Protokoll verwendet werden</translation>
    </message>
    <message>
        <source>reference standard %1 is due for calibration on %2 (in %3 days)</source>
        <translation>Referenznormal %1 ist am %2 zur Kalibrierung fällig (in %3 Tagen)</translation>
    </message>
    <message>
        <source>reference standard %1 is not one of this record&apos;s references</source>
        <translation>Referenznormal %1 gehört nicht zu den Referenzen dieses Protokolls</translation>
    </message>
    <message>
        <source>certificate number &quot;%1&quot;: use up to 40 letters, digits, &quot;-&quot;, &quot;_&quot; and &quot;.&quot;</source>
        <translation>Kalibrierscheinnummer &quot;%1&quot;: bis zu 40 Buchstaben, Ziffern, &quot;-&quot;, &quot;_&quot; und &quot;.&quot; verwenden</translation>
    </message>
    <message>
        <source>a record with certificate number %1 already exists</source>
        <translation>ein Protokoll mit der Kalibrierscheinnummer %1 gibt es bereits</translation>
    </message>
    <message>
        <source>a tolerance cannot be negative: give a, b and c as 0 or more</source>
        <translation>eine Toleranz kann nicht negativ sein: a, b und c als 0 oder mehr angeben</translation>
    </message>
    <message>
        <source>the span must be a number above 0</source>
        <translation>die Spanne muss eine Zahl größer als 0 sein</translation>
    </message>
    <message>
        <source>the display unit must be a number above 0</source>
        <translation>die Anzeigeeinheit muss eine Zahl größer als 0 sein</translation>
    </message>
    <message>
        <source>a record needs at least one reference standard</source>
        <translation>ein Protokoll braucht mindestens ein Referenznormal</translation>
    </message>
    <message>
        <source>record %1 is finished and cannot be changed</source>
        <translation>Protokoll %1 ist abgeschlossen und kann nicht geändert werden</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>conditional</source>
        <translation>bedingt</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>simple acceptance</source>
        <translation>einfache Annahme</translation>
    </message>
    <message>
        <source>guard-banded by U</source>
        <translation>mit Schutzband um U</translation>
    </message>
    <message>
        <source>thermocouple low</source>
        <translation>Thermoelement unten</translation>
    </message>
    <message>
        <source>thermocouple middle</source>
        <translation>Thermoelement Mitte</translation>
    </message>
    <message>
        <source>thermocouple high</source>
        <translation>Thermoelement oben</translation>
    </message>
    <message>
        <source>current low</source>
        <translation>Strom unten</translation>
    </message>
    <message>
        <source>current high</source>
        <translation>Strom oben</translation>
    </message>
    <message>
        <source>voltage low</source>
        <translation>Spannung unten</translation>
    </message>
    <message>
        <source>voltage high</source>
        <translation>Spannung oben</translation>
    </message>
    <message>
        <source>cold junction</source>
        <translation>Vergleichsstelle</translation>
    </message>
    <message>
        <source>cold junction at reference temperature</source>
        <translation>Vergleichsstelle bei Referenztemperatur</translation>
    </message>
    <message>
        <source>Calibration certificate</source>
        <translation>Kalibrierschein</translation>
    </message>
    <message>
        <source>Certificate number %1</source>
        <translation>Kalibrierscheinnummer %1</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Ambient temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 % RH</source>
        <translation>%1 % rF</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Approved by</source>
        <translation>Freigegeben von</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Decision rule</source>
        <translation>Entscheidungsregel</translation>
    </message>
    <message>
        <source>Simple acceptance: a point passes when its error lies within the tolerance limit, the limit itself included, and fails otherwise. The measurement uncertainty is not taken into account.</source>
        <translation>Einfache Annahme: Ein Punkt besteht, wenn seine Abweichung innerhalb der Toleranzgrenze liegt, die Grenze selbst eingeschlossen, und besteht sonst nicht. Die Messunsicherheit wird nicht berücksichtigt.</translation>
    </message>
    <message>
        <source>Guard-banded acceptance by the expanded uncertainty U of the reference standard (ILAC-G8): a point passes when its error plus U lies within the tolerance limit, fails when its error minus U lies beyond it, and is conditional in between, where the measurement cannot decide.</source>
        <translation>Annahme mit Schutzband um die erweiterte Messunsicherheit U des Referenznormals (ILAC-G8): Ein Punkt besteht, wenn seine Abweichung plus U innerhalb der Toleranzgrenze liegt, besteht nicht, wenn seine Abweichung minus U außerhalb liegt, und ist dazwischen bedingt, wo die Messung nicht entscheiden kann.</translation>
    </message>
    <message>
        <source>Tolerance: ±(%1 % of span + %2 % of reading + %3 display units), with a span of %4 %6, a display unit of %5 %6 and the applied value as the reading.</source>
        <translation>Toleranz: ±(%1 % der Spanne + %2 % des Messwerts + %3 Anzeigeeinheiten), bei einer Spanne von %4 %6, einer Anzeigeeinheit von %5 %6 und dem angelegten Wert als Messwert.</translation>
    </message>
    <message>
        <source>The meter was adjusted; the verdicts are those of the as-left readings.</source>
        <translation>Das Gerät wurde justiert; die Bewertungen sind die der Anzeigen wie verlassen.</translation>
    </message>
    <message>
        <source>As found only: no adjustment was made.</source>
        <translation>Nur wie vorgefunden: Es wurde nicht justiert.</translation>
    </message>
    <message>
        <source>Reference standards (traceability)</source>
        <translation>Referenznormale (Rückführbarkeit)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Model / serial</source>
        <translation>Modell / Seriennummer</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Kalibrierschein</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>U (k)</source>
        <translation>U (k)</translation>
    </message>
    <message>
        <source>%1 %2 (k = %3)</source>
        <translation>%1 %2 (k = %3)</translation>
    </message>
    <message>
        <source>Test points (values in %1)</source>
        <translation>Prüfpunkte (Werte in %1)</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Wie vorgefunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justierung</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Wie verlassen</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>%1, meter returned %2</source>
        <translation>%1, Gerät antwortete %2</translation>
    </message>
    <message>
        <source>Overall verdict: %1</source>
        <translation>Gesamtbewertung: %1</translation>
    </message>
    <message>
        <source>none (no readings)</source>
        <translation>keine (keine Anzeigen)</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Technician: ____________________     Approved: ____________________</source>
        <translation>Techniker: ____________________     Freigabe: ____________________</translation>
    </message>
    <message>
        <source>the calibration password is never an argument: type it when asked, or use --password-fd N</source>
        <translation>das Kalibrierpasswort ist nie ein Argument: es bei der Abfrage eintippen oder --password-fd N verwenden</translation>
    </message>
    <message>
        <source>calibrate one meter at a time</source>
        <translation>ein Gerät nach dem anderen kalibrieren</translation>
    </message>
    <message>
        <source>calibrate needs one POINT: tc-low, tc-mid, tc-high, current-low, current-high, voltage-low, voltage-high, cold-junction or cold-junction-temp=T</source>
        <translation>calibrate braucht einen POINT: tc-low, tc-mid, tc-high, current-low, current-high, voltage-low, voltage-high, cold-junction oder cold-junction-temp=T</translation>
    </message>
    <message>
        <source>--password-fd needs an open file descriptor number, not &apos;%1&apos;</source>
        <translation>--password-fd braucht die Nummer eines offenen Dateideskriptors, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Calibration password: </source>
        <translation>Kalibrierpasswort: </translation>
    </message>
    <message>
        <source>calibration needs the calibration password: type it on a terminal or give --password-fd N</source>
        <translation>die Kalibrierung braucht das Kalibrierpasswort: es an einem Terminal eintippen oder --password-fd N angeben</translation>
    </message>
    <message>
        <source>the calibration password could not be read</source>
        <translation>das Kalibrierpasswort konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>wrong calibration password; nothing was sent to the meter</source>
        <translation>falsches Kalibrierpasswort; nichts wurde an das Gerät gesendet</translation>
    </message>
    <message>
        <source>this meter has no cold-junction calibration (panel-mount meters only)</source>
        <translation>dieses Gerät hat keine Vergleichsstellenkalibrierung (nur Schalttafelgeräte)</translation>
    </message>
    <message>
        <source>this meter has no point %1</source>
        <translation>dieses Gerät hat keinen Punkt %1</translation>
    </message>
    <message>
        <source>cold junction %1, drift %2, reference temperature %3</source>
        <translation>Vergleichsstelle %1, Drift %2, Referenztemperatur %3</translation>
    </message>
    <message>
        <source>recorded in %1</source>
        <translation>festgehalten in %1</translation>
    </message>
    <message>
        <source>record %2 has no point %1 yet: add it with record point first</source>
        <translation>Protokoll %2 hat noch keinen Punkt %1: ihn zuerst mit record point hinzufügen</translation>
    </message>
    <message>
        <source>reference needs add ID [options], list, or remove ID</source>
        <translation>reference braucht add ID [Optionen], list oder remove ID</translation>
    </message>
    <message>
        <source>reference add needs %1</source>
        <translation>reference add braucht %1</translation>
    </message>
    <message>
        <source>reference %1 added to %2</source>
        <translation>Referenz %1 zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>reference %1 removed</source>
        <translation>Referenz %1 entfernt</translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation>ÜBERFÄLLIG</translation>
    </message>
    <message>
        <source>due soon</source>
        <translation>bald fällig</translation>
    </message>
    <message>
        <source>%1  %2  %3 %4  certificate %5  due %6  U %7  %8</source>
        <translation>%1  %2  %3 %4  Kalibrierschein %5  fällig %6  U %7  %8</translation>
    </message>
    <message>
        <source>record needs start [options], point RECORD.json POINT [options], or finish RECORD.json</source>
        <translation>record braucht start [Optionen], point RECORD.json POINT [Optionen] oder finish RECORD.json</translation>
    </message>
    <message>
        <source>record start needs --tolerance A,B,C, --span S and --resolution R</source>
        <translation>record start braucht --tolerance A,B,C, --span S und --resolution R</translation>
    </message>
    <message>
        <source>--rule takes simple or guard-band, not &apos;%1&apos;</source>
        <translation>--rule nimmt simple oder guard-band, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a new point %1 needs --nominal, --reference and --applied</source>
        <translation>ein neuer Punkt %1 braucht --nominal, --reference und --applied</translation>
    </message>
    <message>
        <source>calibration record %1 finished (%2): overall verdict %3</source>
        <translation>Kalibrierprotokoll %1 abgeschlossen (%2): Gesamtbewertung %3</translation>
    </message>
    <message>
        <source>certificate needs RECORD.json, and --pdf OUT.pdf or --json</source>
        <translation>certificate braucht RECORD.json und --pdf OUT.pdf oder --json</translation>
    </message>
    <message>
        <source>certificate written to %1</source>
        <translation>Kalibrierschein geschrieben nach %1</translation>
    </message>
    <message>
        <source>No reference standards yet: add them with quillspan-cli reference add (register: %1).</source>
        <translation>Noch keine Referenznormale: Fügen Sie sie mit quillspan-cli reference add hinzu (Verzeichnis: %1).</translation>
    </message>
    <message>
        <source>Type the tolerance as three numbers a; b; c with &quot;;&quot; between them.</source>
        <translation>Geben Sie die Toleranz als drei Zahlen a; b; c mit &quot;;&quot; dazwischen ein.</translation>
    </message>
    <message>
        <source>Record %1 open (kept in %2).</source>
        <translation>Protokoll %1 offen (abgelegt in %2).</translation>
    </message>
    <message>
        <source>Record %1 is still open: finish it before starting another.</source>
        <translation>Protokoll %1 ist noch offen: Schließen Sie es ab, bevor Sie ein weiteres beginnen.</translation>
    </message>
    <message>
        <source>No record open: start a record first.</source>
        <translation>Kein Protokoll offen: Beginnen Sie zuerst ein Protokoll.</translation>
    </message>
    <message>
        <source>The point %1 is new to the record: type its nominal and applied values.</source>
        <translation>Der Punkt %1 ist neu im Protokoll: Geben Sie seinen Sollwert und seinen angelegten Wert ein.</translation>
    </message>
    <message>
        <source>Readings of %1 kept in record %2.</source>
        <translation>Anzeigen von %1 in Protokoll %2 festgehalten.</translation>
    </message>
    <message>
        <source>Calibration of %1 kept in record %2; type its reading as left.</source>
        <translation>Kalibrierung von %1 in Protokoll %2 festgehalten; geben Sie seine Anzeige wie verlassen ein.</translation>
    </message>
    <message>
        <source>Calibration of %1 not kept in the record: enter its applied value and as-found reading first.</source>
        <translation>Kalibrierung von %1 nicht im Protokoll festgehalten: Geben Sie zuerst seinen angelegten Wert und seine Anzeige wie vorgefunden ein.</translation>
    </message>
    <message>
        <source>%1: applied %2, as found %3 (error %4), %5, as left %6 (error %7), limit ± %8: %9</source>
        <translation>%1: angelegt %2, wie vorgefunden %3 (Abweichung %4), %5, wie verlassen %6 (Abweichung %7), Grenze ± %8: %9</translation>
    </message>
    <message>
        <source>Record %1 finished; certificate saved to %2.</source>
        <translation>Protokoll %1 abgeschlossen; Kalibrierschein gespeichert in %2.</translation>
    </message>
    <message>
        <source>Record %1 finished, but its certificate could not be saved: %2. Print it again with quillspan-cli certificate.</source>
        <translation>Protokoll %1 abgeschlossen, aber sein Kalibrierschein konnte nicht gespeichert werden: %2. Geben Sie ihn mit quillspan-cli certificate erneut aus.</translation>
    </message>
    <message>
        <source>
Calibration:
  reference add ID --calibrated DATE --due DATE --uncertainty U [--k K] [--units U]
            [--description T] [--model T] [--serial T] [--certificate T]
  reference list | reference remove ID
                      the register of reference standards (dates YYYY-MM-DD)
  calibrate POINT [--record RECORD.json] [--password-fd N]
                      send the point&apos;s calibrate command as the window does and
                      print what the meter returned: tc-low, tc-mid, tc-high,
                      current-low, current-high, voltage-low, voltage-high,
                      cold-junction, cold-junction-temp=T; asks for the
                      calibration password on the terminal, or reads it from N
  record start --reference ID --tolerance A,B,C --span S --resolution R
            [--rule simple|guard-band] [--units U] [--certificate N] [--tag T]
            [--serial T] [--site T] [--location T] [--ambient T] [--humidity H]
            [--technician T] [--approver T] [--remarks T] [--port DEVICE]
                      start a calibration record; prints its file
  record point RECORD.json POINT [--nominal X --reference ID --applied X]
            [--as-found R] [--as-left R]
                      type a point&apos;s readings into the record
  record finish RECORD.json [--remarks T] [--approver T]
                      close the record (exit status 1 unless every point passes)
  certificate RECORD.json [--pdf OUT.pdf] [--json]
                      the record&apos;s certificate as a PDF, or its verdicts
</source>
        <translation>
Kalibrierung:
  reference add ID --calibrated DATE --due DATE --uncertainty U [--k K] [--units U]
            [--description T] [--model T] [--serial T] [--certificate T]
  reference list | reference remove ID
                      das Verzeichnis der Referenznormale (Daten JJJJ-MM-TT)
  calibrate POINT [--record RECORD.json] [--password-fd N]
                      den Kalibrierbefehl des Punkts wie das Fenster senden und
                      ausgeben, was das Gerät antwortete: tc-low, tc-mid, tc-high,
                      current-low, current-high, voltage-low, voltage-high,
                      cold-junction, cold-junction-temp=T; fragt das
                      Kalibrierpasswort am Terminal ab oder liest es aus N
  record start --reference ID --tolerance A,B,C --span S --resolution R
            [--rule simple|guard-band] [--units U] [--certificate N] [--tag T]
            [--serial T] [--site T] [--location T] [--ambient T] [--humidity H]
            [--technician T] [--approver T] [--remarks T] [--port DEVICE]
                      ein Kalibrierprotokoll beginnen; gibt seine Datei aus
  record point RECORD.json POINT [--nominal X --reference ID --applied X]
            [--as-found R] [--as-left R]
                      die Anzeigen eines Punkts in das Protokoll eintragen
  record finish RECORD.json [--remarks T] [--approver T]
                      das Protokoll abschließen (Exit-Status 1, außer jeder Punkt
                      besteht)
  certificate RECORD.json [--pdf OUT.pdf] [--json]
                      der Kalibrierschein des Protokolls als PDF, oder seine
                      Bewertungen
</translation>
    </message>
    <message>
        <source>--all belongs to write only</source>
        <translation>--all gehört nur zu write</translation>
    </message>
    <message>
        <source>history needs verify [FILE], head [FILE] or key create</source>
        <translation>history braucht verify [FILE], head [FILE] oder key create</translation>
    </message>
    <message>
        <source>history %1 takes only %2</source>
        <translation>history %1 nimmt nur %2</translation>
    </message>
    <message>
        <source>%1 belongs to history verify</source>
        <translation>%1 gehört zu history verify</translation>
    </message>
    <message>
        <source>--key needs a public key (64 hex digits, as history key create prints it) or a file that holds one, not &apos;%1&apos;</source>
        <translation>--key braucht einen öffentlichen Schlüssel (64 Hexziffern, wie history key create ihn ausgibt) oder eine Datei, die einen enthält, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--head needs a SHA-256 (64 hex digits, as history head prints it), not &apos;%1&apos;</source>
        <translation>--head braucht einen SHA-256 (64 Hexziffern, wie history head ihn ausgibt), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>lines %1 to %2</source>
        <translation>Zeilen %1 bis %2</translation>
    </message>
    <message>
        <source>  %1: signed by %2</source>
        <translation>  %1: signiert von %2</translation>
    </message>
    <message>
        <source>  %1: not signed</source>
        <translation>  %1: nicht signiert</translation>
    </message>
    <message>
        <source>  %1: not signed, made without a signing key</source>
        <translation>  %1: nicht signiert, ohne Signaturschlüssel erstellt</translation>
    </message>
    <message>
        <source>  the head given is line %1 of %2</source>
        <translation>  der angegebene Kopf ist Zeile %1 von %2</translation>
    </message>
    <message>
        <source>  line %1: an operation ended without a result: %2 on %3, started %4, about to send %5</source>
        <translation>  Zeile %1: ein Vorgang endete ohne Ergebnis: %2 an %3, begonnen %4, im Begriff %5 zu senden</translation>
    </message>
    <message>
        <source>signing key made: %1 (keep it secret; records are signed with it from now on)
public key, for auditors (history verify --key): %2</source>
        <translation>Signaturschlüssel erstellt: %1 (geheim halten; Einträge werden ab jetzt damit signiert)
öffentlicher Schlüssel, für Prüfer (history verify --key): %2</translation>
    </message>
    <message>
        <source>holds a NUL byte: a manifest is text</source>
        <translation>enthält ein NUL-Byte: ein Manifest ist Text</translation>
    </message>
    <message>
        <source>would write (%1):</source>
        <translation>würde schreiben (%1):</translation>
    </message>
    <message>
        <source>backed up %1 of %2 meters to %3, but without a manifest that restores them</source>
        <translation>%1 von %2 Geräten nach %3 gesichert, aber ohne ein Manifest, das sie wiederherstellt</translation>
    </message>
    <message>
        <source>usage: quillspan-cli [options] COMMAND [arguments]

Talks to QX-2700 meters over RS-232 without the window.

Commands:
  detect              print the meter kind and firmware version
  read [-o FILE.qsf]  read the settings, print the summary, save them to FILE.qsf
  write FILE.qsf      write the file&apos;s settings, then read the meter back and
                      report every value that differs
  diff FILE.qsf       list, field by field, where the meter differs from the
                      file, and what it cannot be compared in
  talk SECONDS        set the talk interval (0 to 255 s)
  defaults --yes      restore the meter&apos;s factory defaults
  fleet apply MANIFEST.csv
                      write each meter in the manifest its template with its
                      row&apos;s fields, thermocouple type and talk interval
                      included; --dry-run prints what would be sent
  fleet audit MANIFEST.csv
                      read every meter and list each field that differs from
                      the manifest (--csv FILE, --pdf FILE save the list)
  fleet backup MANIFEST.csv DIR
                      save every meter as DIR/&lt;time&gt;/&lt;tag&gt;.qsf with index.json
                      and a manifest.csv that fleet apply restores them from
  doctor [PORT]       on Linux: what keeps the port (or every USB serial port)
                      from working (group, brltty, ModemManager, another
                      program, FTDI latency, names), one line each with the
                      fix; exit status 1 when something stands in the way
  history verify [FILE] [--key PUBLIC] [--head HASH]
                      check the history&apos;s chain of hashes and signatures
                      (default: the history the program keeps)
  history head [FILE] print the last line&apos;s SHA-256 and the count of lines
  history key create  make the key that signs the records from now on

Options:
  --port DEVICE       the meter&apos;s serial device, e.g. /dev/ttyUSB0 (also
                      --port=DEVICE); repeat it for several meters, each once;
                      behind a device server rfc2217://HOST:PORT (RFC 2217)
                      or socket://HOST:PORT (raw TCP, the server&apos;s settings)
  --com N             port number N as the window numbers it (COM1 = /dev/ttyS0,
                      COM17 = /dev/ttyUSB0, QUILLSPAN_COM&lt;N&gt; overrides); may be
                      repeated and mixed with --port
  --baud RATE         baud rate (default 9600)
  --jobs N            serve at most N meters at once (default: all at once)
  --json              one JSON object per meter on stdout, one per line
  -o FILE.qsf         with read: where to save the settings (one meter only)
  --yes               with defaults: confirms the factory reset
  --all               with write: set the thermocouple type (before the write)
                      and the talk interval (after it) too
  --dry-run           with fleet apply: print each meter&apos;s commands, send none
  --csv FILE          with fleet audit: save tag,field,expected,actual rows
  --pdf FILE          with fleet audit: save the audit as a PDF report
  -h, --help          this text
  --version           the program&apos;s version

Several meters are served at the same time, each on its own link; each
meter&apos;s result is printed as soon as it is done (text: a block headed by its
port).  Progress goes to stderr.  A bad file or bad arguments are refused
before any meter is touched (with --json as a JSON object too).

Exit status (with several meters, the highest of theirs):
  0  done
  1  the meter differs from the file
     (fleet audit: a meter drifted; history verify: the chain is broken)
  2  bad file or arguments; no meter was touched
  3  the meter answered, but incompletely
  4  no reply, or a port error
  5  a file could not be written whole (read -o, fleet audit --csv or
     --pdf, fleet backup); what was there before is as it was
  6  SIGINT or SIGTERM cut a meter&apos;s run short: the exchange in flight was
     finished, nothing more was sent, and each meter&apos;s report says which
     settings were written and which were not; a second signal ends the
     program at once
  7  a result could not be written to stdout (a closed pipe, a full disk,
     a closed descriptor) and is lost; every meter&apos;s run was still
     finished and recorded in the history

Examples:
  quillspan-cli --port /dev/ttyUSB0 read -o bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --port /dev/ttyUSB1 write bench.qsf
  quillspan-cli --com 17 diff bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --json detect
  quillspan-cli fleet audit --pdf audit.pdf plant.csv
</source>
        <translation>Aufruf: quillspan-cli [Optionen] BEFEHL [Argumente]

Spricht ohne Fenster über RS-232 mit QX-2700-Geräten.

Befehle:
  detect              Geräteart und Firmwareversion ausgeben
  read [-o FILE.qsf]  die Einstellungen lesen, die Übersicht ausgeben, sie in
                      FILE.qsf speichern
  write FILE.qsf      die Einstellungen der Datei schreiben, dann das Gerät
                      zurücklesen und jeden abweichenden Wert melden
  diff FILE.qsf       Feld für Feld auflisten, wo das Gerät von der Datei
                      abweicht und worin es nicht verglichen werden kann
  talk SECONDS        das Sendeintervall setzen (0 bis 255 s)
  defaults --yes      die Werkseinstellungen des Geräts wiederherstellen
  fleet apply MANIFEST.csv
                      jedem Gerät im Manifest seine Vorlage mit den Feldern
                      seiner Zeile schreiben, Thermoelementtyp und
                      Sendeintervall eingeschlossen; --dry-run gibt aus, was
                      gesendet würde
  fleet audit MANIFEST.csv
                      jedes Gerät lesen und jedes Feld auflisten, das vom
                      Manifest abweicht (--csv FILE, --pdf FILE speichern die
                      Liste)
  fleet backup MANIFEST.csv DIR
                      jedes Gerät als DIR/&lt;time&gt;/&lt;tag&gt;.qsf speichern, mit
                      index.json und einer manifest.csv, aus der fleet apply
                      sie wiederherstellt
  doctor [PORT]       unter Linux: was die Schnittstelle (oder jede
                      USB-Seriell-Schnittstelle) am Funktionieren hindert
                      (Gruppe, brltty, ModemManager, ein anderes Programm,
                      FTDI-Latenz, Namen), je eine Zeile mit der Abhilfe;
                      Exit-Status 1, wenn etwas im Weg steht
  history verify [FILE] [--key PUBLIC] [--head HASH]
                      die Hash-Kette und die Signaturen des Verlaufs prüfen
                      (Vorgabe: der Verlauf, den das Programm führt)
  history head [FILE] den SHA-256 der letzten Zeile und die Zahl der Zeilen
                      ausgeben
  history key create  den Schlüssel erstellen, der ab jetzt die Einträge
                      signiert

Optionen:
  --port DEVICE       die serielle Schnittstelle des Geräts, z. B. /dev/ttyUSB0
                      (auch --port=DEVICE); für mehrere Geräte wiederholen,
                      jedes einmal; hinter einem Geräteserver
                      rfc2217://HOST:PORT (RFC 2217) oder socket://HOST:PORT
                      (rohes TCP, die Einstellungen des Servers)
  --com N             Schnittstellennummer N, wie das Fenster sie zählt
                      (COM1 = /dev/ttyS0, COM17 = /dev/ttyUSB0,
                      QUILLSPAN_COM&lt;N&gt; hat Vorrang); wiederholbar und mit
                      --port mischbar
  --baud RATE         Baudrate (Vorgabe 9600)
  --jobs N            höchstens N Geräte zugleich bedienen (Vorgabe: alle
                      zugleich)
  --json              ein JSON-Objekt je Gerät auf stdout, eines je Zeile
  -o FILE.qsf         mit read: wohin die Einstellungen gespeichert werden
                      (nur ein Gerät)
  --yes               mit defaults: bestätigt das Zurücksetzen auf
                      Werkseinstellungen
  --all               mit write: auch den Thermoelementtyp (vor dem Schreiben)
                      und das Sendeintervall (danach) setzen
  --dry-run           mit fleet apply: die Befehle jedes Geräts ausgeben,
                      keine senden
  --csv FILE          mit fleet audit: Zeilen tag,field,expected,actual
                      speichern
  --pdf FILE          mit fleet audit: die Prüfung als PDF-Bericht speichern
  -h, --help          dieser Text
  --version           die Version des Programms

Mehrere Geräte werden gleichzeitig bedient, jedes über seine eigene
Verbindung; das Ergebnis jedes Geräts wird ausgegeben, sobald es fertig ist
(Text: ein Block mit seiner Schnittstelle als Überschrift).  Der Fortschritt
geht nach stderr.  Eine fehlerhafte Datei oder fehlerhafte Argumente werden
abgewiesen, bevor ein Gerät berührt wird (mit --json auch als JSON-Objekt).

Exit-Status (bei mehreren Geräten der höchste von ihnen):
  0  erledigt
  1  das Gerät weicht von der Datei ab
     (fleet audit: ein Gerät ist abgewichen; history verify: die Kette ist
     unterbrochen)
  2  fehlerhafte Datei oder Argumente; kein Gerät wurde berührt
  3  das Gerät antwortete, aber unvollständig
  4  keine Antwort oder ein Schnittstellenfehler
  5  eine Datei konnte nicht vollständig geschrieben werden (read -o, fleet
     audit --csv oder --pdf, fleet backup); was vorher da war, ist
     unverändert
  6  SIGINT oder SIGTERM brach den Lauf eines Geräts ab: der laufende
     Austausch wurde beendet, nichts weiter gesendet, und der Bericht jedes
     Geräts sagt, welche Einstellungen geschrieben wurden und welche nicht;
     ein zweites Signal beendet das Programm sofort
  7  ein Ergebnis konnte nicht nach stdout geschrieben werden (eine
     geschlossene Pipe, eine volle Platte, ein geschlossener Deskriptor) und
     ist verloren; der Lauf jedes Geräts wurde trotzdem beendet und im
     Verlauf festgehalten

Beispiele:
  quillspan-cli --port /dev/ttyUSB0 read -o bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --port /dev/ttyUSB1 write bench.qsf
  quillspan-cli --com 17 diff bench.qsf
  quillspan-cli --port /dev/ttyUSB0 --json detect
  quillspan-cli fleet audit --pdf audit.pdf plant.csv
</translation>
    </message>
    <message>
        <source>unknown scheme %1: the known ones are rfc2217:// and socket://</source>
        <translation>unbekanntes Schema %1: bekannt sind rfc2217:// und socket://</translation>
    </message>
    <message>
        <source>line %1&apos;s signature does not match it: the record was altered after it was signed</source>
        <translation>die Signatur von Zeile %1 passt nicht zu ihr: der Eintrag wurde nach dem Signieren verändert</translation>
    </message>
    <message>
        <source>line %1 is not signed, though the records before it are signed by %2: its signature was taken off, or it was made without the key</source>
        <translation>Zeile %1 ist nicht signiert, obwohl die Einträge davor von %2 signiert sind: ihre Signatur wurde entfernt, oder sie wurde ohne den Schlüssel erstellt</translation>
    </message>
    <message>
        <source>line %1 is signed by %2, not by the key given</source>
        <translation>Zeile %1 ist von %2 signiert, nicht vom angegebenen Schlüssel</translation>
    </message>
    <message>
        <source>no record is signed by the key given (%1)</source>
        <translation>kein Eintrag ist vom angegebenen Schlüssel signiert (%1)</translation>
    </message>
    <message>
        <source>no line has the SHA-256 %1 given as the head: records were cut off the history&apos;s end, or the history was replaced</source>
        <translation>keine Zeile hat den als Kopf angegebenen SHA-256 %1: Einträge wurden am Ende des Verlaufs abgeschnitten, oder der Verlauf wurde ersetzt</translation>
    </message>
    <message>
        <source>made without a signing key</source>
        <translation>ohne Signaturschlüssel erstellt</translation>
    </message>
    <message>
        <source>the signing key %1 cannot be used: %2</source>
        <translation>der Signaturschlüssel %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is not a whole signing key</source>
        <translation>er ist kein vollständiger Signaturschlüssel</translation>
    </message>
    <message>
        <source>the signing library cannot start</source>
        <translation>die Signaturbibliothek kann nicht starten</translation>
    </message>
    <message>
        <source>%1: the signing key could not be made: %2</source>
        <translation>%1: der Signaturschlüssel konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a file is there already, and a key is never written over</source>
        <translation>dort liegt bereits eine Datei, und ein Schlüssel wird nie überschrieben</translation>
    </message>
    <message>
        <source>%1: no such device: is the adapter plugged in? (ls /dev/serial/by-id)</source>
        <translation>%1: kein solches Gerät: ist der Adapter eingesteckt? (ls /dev/serial/by-id)</translation>
    </message>
    <message>
        <source>%1: not a serial device: name the adapter&apos;s port, e.g. /dev/ttyUSB0</source>
        <translation>%1: keine serielle Schnittstelle: die Schnittstelle des Adapters angeben, z. B. /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>%1: %3 is not in the group %2, which may use it: sudo usermod -aG %2 %3, then log out and in again</source>
        <translation>%1: %3 ist nicht in der Gruppe %2, die sie benutzen darf: sudo usermod -aG %2 %3, dann ab- und wieder anmelden</translation>
    </message>
    <message>
        <source>%1: %3 was added to the group %2, but this login does not have it yet: log out and in again (or run newgrp %2 for one shell)</source>
        <translation>%1: %3 wurde zur Gruppe %2 hinzugefügt, aber diese Anmeldung hat sie noch nicht: ab- und wieder anmelden (oder newgrp %2 für eine Shell ausführen)</translation>
    </message>
    <message>
        <source>%1: only its owner (user %2) may use it: a udev rule gives it to the dialout group: KERNEL==&quot;%3&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/99-quillspan.rules</source>
        <translation>%1: nur ihr Eigentümer (Benutzer %2) darf sie benutzen: eine udev-Regel gibt sie der Gruppe dialout: KERNEL==&quot;%3&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/99-quillspan.rules</translation>
    </message>
    <message>
        <source>%1: in use by %2 (pid %3): close that program, or end it with kill %3</source>
        <translation>%1: belegt von %2 (PID %3): dieses Programm schließen oder mit kill %3 beenden</translation>
    </message>
    <message>
        <source>%1: the lock file %2 was left by a program that has ended: sudo rm %2</source>
        <translation>%1: die Sperrdatei %2 stammt von einem Programm, das beendet ist: sudo rm %2</translation>
    </message>
    <message>
        <source>brltty takes USB adapters %1 (CH340, CP210x) for braille displays (its rules in %2), so their port vanishes: sudo apt remove brltty, or sudo systemctl mask brltty-udev.service if braille is needed too</source>
        <translation>brltty hält USB-Adapter %1 (CH340, CP210x) für Braillezeilen (seine Regeln in %2), sodass ihre Schnittstelle verschwindet: sudo apt remove brltty, oder sudo systemctl mask brltty-udev.service, wenn Braille auch gebraucht wird</translation>
    </message>
    <message>
        <source>brltty runs and takes USB adapters %1 (CH340, CP210x) for braille displays, so their port vanishes: sudo apt remove brltty, or sudo systemctl mask brltty-udev.service if braille is needed too</source>
        <translation>brltty läuft und hält USB-Adapter %1 (CH340, CP210x) für Braillezeilen, sodass ihre Schnittstelle verschwindet: sudo apt remove brltty, oder sudo systemctl mask brltty-udev.service, wenn Braille auch gebraucht wird</translation>
    </message>
    <message>
        <source>%1: ModemManager probes it with AT commands when it is plugged in: add %2 to /etc/udev/rules.d/99-quillspan.rules, then sudo udevadm control --reload</source>
        <translation>%1: ModemManager prüft sie beim Einstecken mit AT-Befehlen: %2 zu /etc/udev/rules.d/99-quillspan.rules hinzufügen, dann sudo udevadm control --reload</translation>
    </message>
    <message>
        <source>%1: the FTDI adapter holds bytes back for %2 ms: add ACTION==&quot;add&quot;, SUBSYSTEM==&quot;usb-serial&quot;, DRIVER==&quot;ftdi_sio&quot;, ATTR{latency_timer}=&quot;1&quot; to /etc/udev/rules.d/99-quillspan.rules (for now: echo 1 | sudo tee %3)</source>
        <translation>%1: der FTDI-Adapter hält Bytes %2 ms lang zurück: ACTION==&quot;add&quot;, SUBSYSTEM==&quot;usb-serial&quot;, DRIVER==&quot;ftdi_sio&quot;, ATTR{latency_timer}=&quot;1&quot; zu /etc/udev/rules.d/99-quillspan.rules hinzufügen (vorläufig: echo 1 | sudo tee %3)</translation>
    </message>
    <message>
        <source>%1: this name can change when adapters are plugged in another order: use %2</source>
        <translation>%1: dieser Name kann sich ändern, wenn Adapter in anderer Reihenfolge eingesteckt werden: %2 verwenden</translation>
    </message>
    <message>
        <source>no USB serial adapter found: plug one in (lsusb lists what is plugged in)</source>
        <translation>kein USB-Seriell-Adapter gefunden: einen einstecken (lsusb listet, was eingesteckt ist)</translation>
    </message>
    <message>
        <source>%1: nothing stands in the way</source>
        <translation>%1: nichts steht im Weg</translation>
    </message>
    <message>
        <source>doctor looks at the devices of Linux; this system is not Linux</source>
        <translation>doctor untersucht die Geräte von Linux; dieses System ist nicht Linux</translation>
    </message>
    <message>
        <source>%1: a device server&apos;s port: the doctor looks at the serial ports of this machine only</source>
        <translation>%1: die Schnittstelle eines Geräteservers: doctor untersucht nur die seriellen Schnittstellen dieses Rechners</translation>
    </message>
    <message>
        <source>doctor takes one PORT at most</source>
        <translation>doctor nimmt höchstens einen PORT</translation>
    </message>
    <message>
        <source>not compared: %1 (a standard meter has none)</source>
        <translation>nicht verglichen: %1 (ein Standardgerät hat keine)</translation>
    </message>
    <message>
        <source>not compared: %1 (the meter reports them only for another input class)</source>
        <translation>nicht verglichen: %1 (das Gerät meldet sie nur für eine andere Eingangsklasse)</translation>
    </message>
    <message>
        <source>Ended without a result: the program stopped before the outcome could be recorded.</source>
        <translation>Ohne Ergebnis beendet: das Programm hielt an, bevor das Ergebnis festgehalten werden konnte.</translation>
    </message>
    <message>
        <source>About to send:</source>
        <translation>Im Begriff zu senden:</translation>
    </message>
    <message>
        <source>&apos;quillspan-cli doctor&apos; tells what stands in the way and how to clear it.</source>
        <translation>&apos;quillspan-cli doctor&apos; sagt, was im Weg steht und wie Sie es beheben.</translation>
    </message>
    <message>
        <source>%1 is not a serial device: name the meter&apos;s port, e.g. /dev/ttyUSB0.</source>
        <translation>%1 ist keine serielle Schnittstelle: Geben Sie die Schnittstelle des Geräts an, z. B. /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>The port is not a serial device: name the meter&apos;s port, e.g. /dev/ttyUSB0.</source>
        <translation>Die Schnittstelle ist keine serielle Schnittstelle: Geben Sie die Schnittstelle des Geräts an, z. B. /dev/ttyUSB0.</translation>
    </message>
    <message>
        <source>%1 speaks Telnet, so the meter&apos;s reply did not come through: name the port rfc2217://HOST:PORT, or set the server&apos;s port to raw TCP.</source>
        <translation>%1 spricht Telnet, daher kam die Antwort des Geräts nicht durch: Geben Sie die Schnittstelle als rfc2217://HOST:PORT an, oder stellen Sie die Schnittstelle des Servers auf rohes TCP.</translation>
    </message>
    <message>
        <source>No sound output was found (no sound card or sound server): the intro plays without its sound.</source>
        <translation>Keine Tonausgabe gefunden (keine Soundkarte und kein Soundserver): das Intro läuft ohne Ton.</translation>
    </message>
    <message>
        <source>%1 is %2, %3</source>
        <translation>%1 ist %2, %3</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>keine endliche Zahl</translation>
    </message>
    <message>
        <source>beyond a 32-bit integer</source>
        <translation>außerhalb einer 32-Bit-Ganzzahl</translation>
    </message>
    <message>
        <source>outside %1 to %2</source>
        <translation>außerhalb von %1 bis %2</translation>
    </message>
</context>
</TS>
