<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Pictures ready to share</source>
        <translation>Bilder, bereit zum Teilen</translation>
    </message>
    <message>
        <source>About Vellumo</source>
        <translation>Über Vellumo</translation>
    </message>
    <message>
        <source>Vellumo Version 1.0</source>
        <translation>Vellumo Version 1.0</translation>
    </message>
    <message>
        <source>Send questions or comments to support@vellumo.example.org</source>
        <translation>Fragen und Anregungen an support@vellumo.example.org</translation>
    </message>
    <message>
        <source>Upgrade to the latest version at:</source>
        <translation>Die neueste Version finden Sie unter:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vellumo is free software under the GNU GPL, version 3 or later. It is built with Qt 6 (GNU LGPL version 3), the FreeImage open source image library with FreeImagePlus (used under the FIPL, version 1.0; see freeimage.sourceforge.io) and Exiv2 (GNU GPL version 2 or later). JPEG files are read with libjpeg-turbo and turned with its TurboJPEG library (BSD licence): this software is based in part on the work of the Independent JPEG Group. HEIC files are read with libheif (GNU LGPL version 3), WebP files with libwebp (BSD licence), PNG files with libpng (libpng licence) and TIFF files with libtiff (libtiff licence); colours are converted with Little CMS and the screen&apos;s profile read with libxcb (both MIT licence).</source>
        <translation>Vellumo ist freie Software unter der GNU GPL, Version 3 oder später. Es nutzt Qt 6 (GNU LGPL Version 3), die quelloffene Bildbibliothek FreeImage mit FreeImagePlus (unter der FIPL, Version 1.0; siehe freeimage.sourceforge.io) und Exiv2 (GNU GPL Version 2 oder später). JPEG liest libjpeg-turbo, TurboJPEG dreht es (BSD-Lizenz): Diese Software basiert teilweise auf der Arbeit der Independent JPEG Group. HEIC liest libheif (GNU LGPL Version 3), WebP libwebp (BSD-Lizenz), PNG libpng (libpng-Lizenz), TIFF libtiff (libtiff-Lizenz); Farben rechnet Little CMS um, das Profil des Bildschirms liest libxcb (beide MIT-Lizenz).</translation>
    </message>
</context>
<context>
    <name>CBulkProcess</name>
    <message>
        <source>Process All Images</source>
        <translation>Alle Bilder verarbeiten</translation>
    </message>
    <message>
        <source>Ask before overwriting processed images</source>
        <translation>Vor dem Überschreiben von Kopien fragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Number of Images:</source>
        <translation>Anzahl der Bilder:</translation>
    </message>
    <message>
        <source>Resize all the pictures in the Originals folder so they are suitable for use with email or the web. The originals will not be changed. The resized copies will be stored in the Processed Folder.</source>
        <translation>Alle Bilder im Originalordner so verkleinern, dass sie sich für E-Mail oder das Web eignen. Die Originale werden nicht verändert. Die verkleinerten Kopien werden im Zielordner gespeichert.</translation>
    </message>
</context>
<context>
    <name>CCropSizeDlg</name>
    <message>
        <source>Crop Size</source>
        <translation>Zuschnittgröße</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Ratio width</source>
        <translation>Verhältnis Breite</translation>
    </message>
    <message>
        <source>Ratio height</source>
        <translation>Verhältnis Höhe</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>In pixels of the picture, which is %1 x %2.</source>
        <extracomment>%1 x %2 is the full picture&apos;s width and height.</extracomment>
        <translation>In Pixeln des Bildes, das %1 x %2 groß ist.</translation>
    </message>
</context>
<context>
    <name>CFolderBar</name>
    <message>
        <source>Originals:</source>
        <translation>Originale:</translation>
    </message>
    <message>
        <source>Processed:</source>
        <translation>Verarbeitet:</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Tool Bar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Folder Bar</source>
        <translation>Ordnerleiste</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stop Resize All after the pictures in progress (Esc)</source>
        <translation>„Alle verkleinern“ nach den laufenden Bildern anhalten (Esc)</translation>
    </message>
    <message>
        <source>File Size (bytes): %1  Download (56K): %2 seconds</source>
        <extracomment>%1 is the picture file&apos;s size in bytes, %2 the seconds a 56K modem takes to download it.</extracomment>
        <translation>Dateigröße (Bytes): %1  Download (56K): %2 Sekunden</translation>
    </message>
    <message>
        <source>Resize All: %1 of %2</source>
        <translation>Alle verkleinern: %1 von %2</translation>
    </message>
    <message>
        <source>Crop Shape</source>
        <extracomment>The tool tip of the crop shape list on the tool bar.</extracomment>
        <translation>Zuschnittform</translation>
    </message>
    <message>
        <source>Choose the shape the crop frame keeps</source>
        <translation>Wählen Sie die Form, die der Zuschnittrahmen behält</translation>
    </message>
    <message>
        <source>Double-click for Crop Size</source>
        <translation>Doppelklick für Zuschnittgröße</translation>
    </message>
</context>
<context>
    <name>CRotateDlg</name>
    <message>
        <source>Rotate Picture</source>
        <translation>Bild drehen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Use the slider on the right to orient the top edge of the picture.</source>
        <translation>Richten Sie mit dem Schieberegler rechts die Oberkante des Bildes aus.</translation>
    </message>
    <message>
        <source>Level by a Line</source>
        <translation>An Linie ausrichten</translation>
    </message>
    <message>
        <source>Drag along a line in the picture that should be level or upright</source>
        <translation>Ziehen Sie an einer Linie im Bild entlang, die waagerecht oder senkrecht sein soll</translation>
    </message>
</context>
<context>
    <name>CSaveDlg</name>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Originals Folder</source>
        <translation>Originalordner</translation>
    </message>
    <message>
        <source>Processed Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Go to next picture</source>
        <translation>Nächstes Bild zeigen</translation>
    </message>
    <message>
        <source>Picture is for Web or eMail</source>
        <translation>Bild ist für Web oder E-Mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Save In:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Save Cropped Area</source>
        <translation>Ausschnitt speichern</translation>
    </message>
</context>
<context>
    <name>CSelectionView</name>
    <message>
        <source>1 picture file is not listed: its name is not valid UTF-8 text. Rename it to see it.</source>
        <translation>1 Bilddatei wird nicht aufgeführt: Ihr Name ist kein gültiger UTF-8-Text. Benennen Sie sie um, damit sie angezeigt wird.</translation>
    </message>
    <message>
        <source>%1 picture files are not listed: their names are not valid UTF-8 text. Rename them to see them.</source>
        <translation>%1 Bilddateien werden nicht aufgeführt: Ihre Namen sind kein gültiger UTF-8-Text. Benennen Sie sie um, damit sie angezeigt werden.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Originals</source>
        <translation>Originale</translation>
    </message>
</context>
<context>
    <name>CSizeDlg</name>
    <message>
        <source>Size for Web</source>
        <translation>Größe für das Web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Max Height:</source>
        <translation>Max. Höhe:</translation>
    </message>
    <message>
        <source>Max Width:</source>
        <translation>Max. Breite:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Pictures for web or email use should be no larger than:</source>
        <translation>Bilder für Web oder E-Mail sollten höchstens so groß sein:</translation>
    </message>
</context>
<context>
    <name>CSpecDlg</name>
    <message>
        <source>Processing Details</source>
        <translation>Verarbeitungsdetails</translation>
    </message>
    <message>
        <source>Automatically set Processed Folder</source>
        <translation>Zielordner automatisch festlegen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Processed Folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Image Resizing</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Images for use with email or the web will be resized to no larger than 400 by 600 or 600 by 400 pixels depending on orientation.</source>
        <translation>Bilder für E-Mail oder das Web werden je nach Ausrichtung auf höchstens 400 × 600 oder 600 × 400 Pixel verkleinert.</translation>
    </message>
    <message>
        <source>Copies for the Web</source>
        <translation>Kopien für das Web</translation>
    </message>
    <message>
        <source>Remove location and camera serial numbers</source>
        <translation>Aufnahmeort und Seriennummern der Kamera entfernen</translation>
    </message>
    <message>
        <source>JPEG quality (40-100):</source>
        <translation>JPEG-Qualität (40–100):</translation>
    </message>
    <message>
        <source>At most (0: no limit):</source>
        <translation>Höchstens (0: ohne):</translation>
    </message>
    <message>
        <source>KB per picture</source>
        <translation>KB pro Bild</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>%1 X</source>
        <extracomment>The largest width, shown above the largest height: %1 is the width, &quot;X&quot; reads &quot;by&quot;.</extracomment>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>Select a folder to store your processed pictures</source>
        <translation>Wählen Sie einen Ordner für Ihre verarbeiteten Bilder</translation>
    </message>
    <message>
        <source>This folder cannot be the Processed Folder.</source>
        <translation>Dieser Ordner kann nicht der Zielordner sein.</translation>
    </message>
    <message>
        <source>Please enter the full path of a folder for the Processed Folder.</source>
        <translation>Bitte geben Sie den vollständigen Pfad eines Ordners als Zielordner ein.</translation>
    </message>
    <message>
        <source>Folders and Copies</source>
        <translation>Ordner und Kopien</translation>
    </message>
    <message>
        <source>Include sub-folders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Copies keep the picture&apos;s date</source>
        <translation>Kopien behalten das Bilddatum</translation>
    </message>
    <message>
        <source>Name copies:</source>
        <translation>Kopien benennen:</translation>
    </message>
    <message>
        <source>{name} the picture&apos;s name, {date} the day taken, {time} the time taken, {counter} or {counter:3} its place, {folder} its folder, {size} the copy&apos;s size</source>
        <translation>{name} der Name des Bildes, {date} der Aufnahmetag, {time} die Aufnahmezeit, {counter} oder {counter:3} seine Stelle, {folder} sein Ordner, {size} die Größe der Kopie</translation>
    </message>
    <message>
        <source>First copy: %1</source>
        <extracomment>What the first picture&apos;s copy is called by the pattern typed; %1 is the name.</extracomment>
        <translation>Erste Kopie: %1</translation>
    </message>
    <message>
        <source>These names cannot be used for copies.</source>
        <translation>Diese Namen können nicht für Kopien verwendet werden.</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>Farben in sRGB umrechnen</translation>
    </message>
    <message>
        <source>Sharpen for the screen:</source>
        <translation>Für Bildschirm schärfen:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Stark</translation>
    </message>
</context>
<context>
    <name>CTrimletDoc</name>
    <message>
        <source>%1 X %2  %3</source>
        <extracomment>The picture&apos;s caption: %1 X %2 is its width and height, %3 its name.</extracomment>
        <translation>%1 × %2  %3</translation>
    </message>
    <message>
        <source>%1: The path is not a full path.</source>
        <translation>%1: Der Pfad ist kein vollständiger Pfad.</translation>
    </message>
    <message>
        <source>%1: The file is read-only.</source>
        <translation>%1: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1: The folder cannot be made.</source>
        <translation>%1: Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1: The picture cannot be encoded as JPEG.</source>
        <translation>%1: Das Bild kann nicht als JPEG gespeichert werden.</translation>
    </message>
    <message>
        <source>A copy is larger than %1 KB even at the lowest quality, %2.</source>
        <extracomment>%1 is the size limit in KB, %2 the lowest JPEG quality tried.</extracomment>
        <translation>Eine Kopie ist selbst bei der niedrigsten Qualität (%2) größer als %1 KB.</translation>
    </message>
    <message>
        <source>%1 copies are larger than %2 KB even at the lowest quality, %3.</source>
        <extracomment>%1 is the number of copies, %2 the size limit in KB, %3 the lowest JPEG quality tried.</extracomment>
        <translation>%1 Kopien sind selbst bei der niedrigsten Qualität (%3) größer als %2 KB.</translation>
    </message>
    <message>
        <source>Drag along a line in the picture that should be level or upright. Esc cancels.</source>
        <translation>Ziehen Sie an einer Linie im Bild entlang, die waagerecht oder senkrecht sein soll. Esc bricht ab.</translation>
    </message>
    <message>
        <source>The line asks for a levelling of %1 degrees. A picture is levelled by 10 degrees at most either way, so it was levelled by %2 degrees.</source>
        <extracomment>%1 is the levelling in degrees the line asked for, %2 the one made.</extracomment>
        <translation>Die Linie verlangt ein Ausrichten um %1 Grad. Ein Bild wird höchstens um 10 Grad in jede Richtung ausgerichtet, daher wurde es um %2 Grad ausgerichtet.</translation>
    </message>
    <message>
        <source>Crop Away Corners frames the levelled picture without its empty corners.</source>
        <translation>„Ecken wegschneiden“ rahmt das ausgerichtete Bild ohne seine leeren Ecken ein.</translation>
    </message>
    <message>
        <source>%1: its colour profile cannot be used, so its colours are taken as sRGB.</source>
        <translation>%1: Das Farbprofil ist nicht verwendbar, die Farben werden als sRGB genommen.</translation>
    </message>
</context>
<context>
    <name>CTrimletView</name>
    <message>
        <source>Pos: (%1, %2)</source>
        <extracomment>The status bar&apos;s position pane: %1 and %2 are the pointer&apos;s x and y in the picture.</extracomment>
        <translation>Pos.: (%1, %2)</translation>
    </message>
    <message>
        <source>No Cropping</source>
        <translation>Kein Zuschnitt</translation>
    </message>
    <message>
        <source>CROP: (%1, %2)</source>
        <extracomment>The status bar&apos;s crop pane: %1 and %2 are the crop&apos;s width and height in pixels.</extracomment>
        <translation>ZUSCHNITT: (%1, %2)</translation>
    </message>
    <message>
        <source>%1, loading</source>
        <extracomment>What a screen reader says of a picture still loading; %1 is its name.</extracomment>
        <translation>%1, wird geladen</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>%1, %2 x %3 pixels</source>
        <extracomment>What a screen reader says of the picture: %1 its name, %2 x %3 its width and height.</extracomment>
        <translation>%1, %2 × %3 Pixel</translation>
    </message>
    <message>
        <source>, crop %1 x %2</source>
        <extracomment>Follows the picture&apos;s size when a crop is drawn: %1 x %2 is the crop&apos;s width and height.</extracomment>
        <translation>, Zuschnitt %1 × %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Crops, turns and reduces photos for the web or e-mail.</source>
        <translation>Schneidet Fotos zu, dreht sie und verkleinert sie für das Web oder die E-Mail.</translation>
    </message>
    <message>
        <source>A folder of pictures to open, or a picture to open in its folder.</source>
        <translation>Ein Ordner mit Bildern, der geöffnet wird, oder ein Bild, das in seinem Ordner geöffnet wird.</translation>
    </message>
    <message>
        <source>[path]</source>
        <translation>[Pfad]</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>CropSave</name>
    <message>
        <source>%1 was copied though damaged: %2.</source>
        <extracomment>%1 is the copy&apos;s name, %2 the original&apos;s damage.</extracomment>
        <translation>%1 wurde trotz Beschädigung kopiert: %2.</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Sorry - Cannot save the turned picture to %1
The picture and its file were left as they were.</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Das gedrehte Bild kann leider nicht in %1 gespeichert werden.
Das Bild und seine Datei bleiben unverändert.</translation>
    </message>
    <message>
        <source>Sorry - Cannot turn the picture %1
The picture was left as it was.</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Das Bild %1 kann leider nicht gedreht werden.
Das Bild bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1: turned on the screen only, not in the file. Crop/Save Picture saves a turned copy.</source>
        <extracomment>%1 is the picture&apos;s name.</extracomment>
        <translation>%1: nur auf dem Bildschirm gedreht, nicht in der Datei. „Bild zuschneiden/speichern“ speichert eine gedrehte Kopie.</translation>
    </message>
    <message>
        <source>%1: The file was changed or deleted since it was read; it is shown as it is now.</source>
        <translation>%1: Die Datei wurde seit dem Lesen geändert oder gelöscht; sie wird so angezeigt, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>%1: The file cannot be read as a picture.</source>
        <translation>%1: Die Datei kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>%1: The file is an animated WebP; a turn would keep only its first picture.</source>
        <translation>%1: Die Datei ist ein animiertes WebP; beim Drehen bliebe nur ihr erstes Bild erhalten.</translation>
    </message>
    <message>
        <source>%1: %2. A damaged picture is not written over its file; a turned copy can be saved with Crop/Save Picture.</source>
        <extracomment>%1 is the picture&apos;s path, %2 its damage.</extracomment>
        <translation>%1: %2. Ein beschädigtes Bild wird nicht in seine Datei zurückgeschrieben; eine gedrehte Kopie können Sie mit „Bild zuschneiden/speichern“ speichern.</translation>
    </message>
    <message>
        <source>%1: The file has %2 names (hard links); a turn would give the turned picture to this name only.</source>
        <extracomment>%1 is the picture&apos;s path, %2 how many names the file has.</extracomment>
        <translation>%1: Die Datei hat %2 Namen (harte Links); beim Drehen erhielte nur dieser Name das gedrehte Bild.</translation>
    </message>
    <message>
        <source>%1: The picture cannot be turned.</source>
        <translation>%1: Das Bild kann nicht gedreht werden.</translation>
    </message>
</context>
<context>
    <name>FileProbe</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file, %2 the system&apos;s reason it cannot be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: The file cannot be read: there is no permission to read it.</source>
        <translation>%1: Die Datei kann nicht gelesen werden: Es fehlt die Berechtigung zum Lesen.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file or folder, %2 why it cannot be used.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Dies ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s title.</extracomment>
        <translation>Hilfe zu %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <extracomment>&quot;&amp;&quot; marks a menu&apos;s access key; after a tab comes the key shown at the right of an item.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Select &amp;Originals...	Ctrl+O</source>
        <translation>&amp;Originalordner wählen...	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Processing Options...	Ctrl+P</source>
        <translation>&amp;Verarbeitungsoptionen...	Strg+P</translation>
    </message>
    <message>
        <source>&amp;Crop/Save Picture...	F8</source>
        <translation>Bild &amp;zuschneiden/speichern...	F8</translation>
    </message>
    <message>
        <source>&amp;Resize All...	Shift+F8</source>
        <translation>&amp;Alle verkleinern...	Umschalt+F8</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt verwendete Ordner</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;True Size	F11</source>
        <translation>&amp;Tatsächliche Größe	F11</translation>
    </message>
    <message>
        <source>&amp;Size to Fit	Shift+F11</source>
        <translation>&amp;In Fenster einpassen	Umschalt+F11</translation>
    </message>
    <message>
        <source>Rotate &amp;Left	Ctrl+L</source>
        <translation>Nach &amp;links drehen	Strg+L</translation>
    </message>
    <message>
        <source>Rotate Ri&amp;ght	Ctrl+R</source>
        <translation>Nach &amp;rechts drehen	Strg+R</translation>
    </message>
    <message>
        <source>&amp;Adjust Rotation...	Ctrl+A</source>
        <translation>Drehung &amp;anpassen...	Strg+A</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Next Picture	F4</source>
        <translation>&amp;Nächstes Bild	F4</translation>
    </message>
    <message>
        <source>Pre&amp;vious Picture	F3</source>
        <translation>&amp;Vorheriges Bild	F3</translation>
    </message>
    <message>
        <source>View &amp;Originals</source>
        <translation>&amp;Originalordner anzeigen</translation>
    </message>
    <message>
        <source>View &amp;Processed</source>
        <translation>&amp;Zielordner anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics	F1</source>
        <translation>&amp;Hilfethemen	F1</translation>
    </message>
    <message>
        <source>&amp;About Vellumo...</source>
        <translation>Ü&amp;ber Vellumo...</translation>
    </message>
    <message>
        <source>Select Originals...</source>
        <translation>Originalordner wählen...</translation>
    </message>
    <message>
        <source>Refresh List	F5</source>
        <translation>Liste aktualisieren	F5</translation>
    </message>
    <message>
        <source>Processing Options...</source>
        <translation>Verarbeitungsoptionen...</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Crop/Save Picture...</source>
        <translation>Bild zuschneiden/speichern...</translation>
    </message>
    <message>
        <source>Next Picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous Picture</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>View Processed</source>
        <translation>Zielordner anzeigen</translation>
    </message>
    <message>
        <source>View Originals</source>
        <translation>Originalordner anzeigen</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigenes...</translation>
    </message>
    <message>
        <source>Crop Size...</source>
        <translation>Zuschnittgröße...</translation>
    </message>
    <message>
        <source>Crop Shape</source>
        <translation>Zuschnittform</translation>
    </message>
    <message>
        <source>Turn Shape	X</source>
        <translation>Form drehen	X</translation>
    </message>
    <message>
        <source>Level by a Line</source>
        <translation>An einer Linie ausrichten</translation>
    </message>
    <message>
        <source>Crop Away Corners</source>
        <translation>Ecken wegschneiden</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>The pattern is empty: the copies would have no name.</source>
        <translation>Das Muster ist leer: Die Kopien hätten keinen Namen.</translation>
    </message>
    <message>
        <source>The pattern holds a word in braces that is not one of {name}, {date}, {time}, {counter}, {folder}, {size}.</source>
        <translation>Das Muster enthält ein Wort in geschweiften Klammern, das keines von {name}, {date}, {time}, {counter}, {folder}, {size} ist.</translation>
    </message>
    <message>
        <source>A name may not hold &quot;/&quot;: the copies would go into other folders.</source>
        <translation>Ein Name darf kein „/“ enthalten: Die Kopien kämen in andere Ordner.</translation>
    </message>
    <message>
        <source>A name may not start with a dot: the copies would be hidden.</source>
        <translation>Ein Name darf nicht mit einem Punkt beginnen: Die Kopien wären versteckt.</translation>
    </message>
    <message>
        <source>Two pictures could get the same name: use {name} or {counter} in the pattern.</source>
        <translation>Zwei Bilder könnten denselben Namen bekommen: Verwenden Sie {name} oder {counter} im Muster.</translation>
    </message>
</context>
<context>
    <name>PendingEdits</name>
    <message>
        <source>turned left</source>
        <translation>nach links gedreht</translation>
    </message>
    <message>
        <source>turned upside down</source>
        <translation>auf den Kopf gestellt</translation>
    </message>
    <message>
        <source>turned right</source>
        <translation>nach rechts gedreht</translation>
    </message>
    <message>
        <source>flipped</source>
        <translation>gespiegelt</translation>
    </message>
    <message>
        <source>levelled 1 degree left</source>
        <translation>1 Grad nach links ausgerichtet</translation>
    </message>
    <message>
        <source>levelled 1 degree right</source>
        <translation>1 Grad nach rechts ausgerichtet</translation>
    </message>
    <message>
        <source>levelled %1 degrees left</source>
        <extracomment>%1 is the angle in degrees, more than one.</extracomment>
        <translation>%1 Grad nach links ausgerichtet</translation>
    </message>
    <message>
        <source>levelled %1 degrees right</source>
        <extracomment>%1 is the angle in degrees, more than one.</extracomment>
        <translation>%1 Grad nach rechts ausgerichtet</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Joins the edits made to a picture and not yet saved: &quot;turned left, flipped&quot;.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>PictureDamage</name>
    <message>
        <source>damaged picture: %1</source>
        <extracomment>%1 is the decoder&apos;s own message, in English.</extracomment>
        <translation>beschädigtes Bild: %1</translation>
    </message>
</context>
<context>
    <name>PictureKind</name>
    <message>
        <source>a lossless JPEG</source>
        <translation>ein verlustfreies JPEG</translation>
    </message>
    <message>
        <source>a %1-bit JPEG</source>
        <extracomment>%1 is the bits of each colour sample.</extracomment>
        <translation>ein %1-Bit-JPEG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>ein GIF-Bild</translation>
    </message>
    <message>
        <source>a BMP picture</source>
        <translation>ein BMP-Bild</translation>
    </message>
    <message>
        <source>a BigTIFF picture</source>
        <translation>ein BigTIFF-Bild</translation>
    </message>
    <message>
        <source>a JPEG XL picture</source>
        <translation>ein JPEG-XL-Bild</translation>
    </message>
    <message>
        <source>a JPEG 2000 picture</source>
        <translation>ein JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>a Photoshop document</source>
        <translation>ein Photoshop-Dokument</translation>
    </message>
    <message>
        <source>an AVIF picture</source>
        <translation>ein AVIF-Bild</translation>
    </message>
    <message>
        <source>a floating-point TIFF</source>
        <translation>ein Gleitkomma-TIFF</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>The file is gone.</source>
        <translation>Die Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>There is no permission to read the file.</source>
        <translation>Es fehlt die Berechtigung, die Datei zu lesen.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not a picture of any kind this program reads.</source>
        <translation>Die Datei ist kein Bild in einem Format, das dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>It is %1, a kind of picture this program does not read.</source>
        <extracomment>%1 is a kind of picture, such as &quot;a GIF picture&quot;.</extracomment>
        <translation>Es ist %1, ein Bildformat, das dieses Programm nicht lesen kann.</translation>
    </message>
    <message>
        <source>The picture is larger than the limit of %1 megapixels or %2 pixels a side.</source>
        <translation>Das Bild überschreitet die Grenze von %1 Megapixeln oder %2 Pixeln pro Seite.</translation>
    </message>
    <message>
        <source>The file is far larger than the picture it declares can be.</source>
        <translation>Die Datei ist weit größer, als das darin angegebene Bild sein kann.</translation>
    </message>
    <message>
        <source>The picture in the file is damaged.</source>
        <translation>Das Bild in der Datei ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>Placard</name>
    <message>
        <source>Image Reduction Quick and Easy</source>
        <translation>Bilder verkleinern – schnell und einfach</translation>
    </message>
    <message>
        <source>Toolbar Buttons</source>
        <translation>Schaltflächen der Symbolleiste</translation>
    </message>
    <message>
        <source>Select the pictures you want to process.</source>
        <translation>Wählen Sie die Bilder, die Sie verarbeiten möchten.</translation>
    </message>
    <message>
        <source>Set the folder to save your processed pictures.</source>
        <translation>Legen Sie den Ordner für Ihre verarbeiteten Bilder fest.</translation>
    </message>
    <message>
        <source>Crop the picture and save it to your processed folder.</source>
        <translation>Schneiden Sie das Bild zu und speichern Sie es in Ihrem Zielordner.</translation>
    </message>
    <message>
        <source>Click the &apos;Select Originals&apos; button on the toolbar to pick a folder that contains pictures.</source>
        <translation>Klicken Sie in der Symbolleiste auf „Originalordner wählen“, um einen Ordner mit Bildern auszuwählen.</translation>
    </message>
    <message>
        <source>There is a problem with this image. It cannot be viewed.</source>
        <translation>Mit diesem Bild gibt es ein Problem. Es kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>PngTiffTurn</name>
    <message>
        <source>The file&apos;s text is more, or more compressed, than a turn keeps, so it cannot be written again.</source>
        <translation>Der Text in der Datei ist umfangreicher oder stärker komprimiert, als beim Drehen erhalten bleibt; daher kann sie nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <source>The file&apos;s text (%1) holds metadata that cannot be read, so it cannot be written again.</source>
        <extracomment>%1 lists the names of the PNG text chunks.</extracomment>
        <translation>Der Text in der Datei (%1) enthält Metadaten, die nicht gelesen werden können; daher kann sie nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <source>The file cannot be read as a picture of its kind.</source>
        <translation>Die Datei kann nicht als Bild ihres Formats gelesen werden.</translation>
    </message>
    <message>
        <source>The file holds %1 pictures; a turn would keep only the first.</source>
        <translation>Die Datei enthält %1 Bilder; beim Drehen bliebe nur das erste erhalten.</translation>
    </message>
    <message>
        <source>The file stores its colours in a form (such as CMYK) that cannot be written again unchanged.</source>
        <translation>Die Datei speichert ihre Farben in einer Form (etwa CMYK), die nicht unverändert neu geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The file is an animated PNG; a turn would keep only its first picture.</source>
        <translation>Die Datei ist ein animiertes PNG; beim Drehen bliebe nur ihr erstes Bild erhalten.</translation>
    </message>
    <message>
        <source>The file&apos;s Exif or XMP data cannot be read, so it cannot be written again.</source>
        <translation>Die Exif- oder XMP-Daten der Datei können nicht gelesen werden; daher kann sie nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <source>The turned picture cannot be written in the file&apos;s format without loss.</source>
        <translation>Das gedrehte Bild kann nicht verlustfrei im Format der Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <extracomment>%1 is why the file cannot be read.</extracomment>
        <translation>Die Datei kann nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 why it cannot be turned.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>The settings file %1 is not a regular file, so it was neither read nor written: the default settings are in use.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Die Einstellungsdatei %1 ist keine reguläre Datei und wurde daher weder gelesen noch geschrieben: Es gelten die Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>ResizeAll</name>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a list of names that is too long to show whole; %1 is how many are left out.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Resize All stopped: a copy could not be saved.</source>
        <translation>„Alle verkleinern“ wurde angehalten: Eine Kopie konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Resize All was stopped.</source>
        <translation>„Alle verkleinern“ wurde angehalten.</translation>
    </message>
    <message>
        <source>Resize All is done.</source>
        <translation>„Alle verkleinern“ ist fertig.</translation>
    </message>
    <message>
        <source>Copies written: %1</source>
        <translation>Geschriebene Kopien: %1</translation>
    </message>
    <message>
        <source>Of these, copied though damaged: %1</source>
        <translation>Davon trotz Beschädigung kopiert: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Could not be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Not written, another picture&apos;s copy has the same name: %1</source>
        <translation>Nicht geschrieben, da die Kopie eines anderen Bildes denselben Namen hat: %1</translation>
    </message>
    <message>
        <source>Resize All cannot start: the Originals folder %1 is gone (renamed, moved or deleted). Select the Originals folder again.</source>
        <extracomment>%1 is the Originals folder&apos;s path.</extracomment>
        <translation>„Alle verkleinern“ kann nicht starten: Der Originalordner %1 ist nicht mehr vorhanden (umbenannt, verschoben oder gelöscht). Wählen Sie den Originalordner erneut.</translation>
    </message>
    <message>
        <source>File exists: %1
Do you want to replace it?</source>
        <extracomment>%1 is the copy&apos;s path.</extracomment>
        <translation>Die Datei ist bereits vorhanden: %1
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Vellumo Image Reduction</source>
        <translation>Vellumo Bildverkleinerung</translation>
    </message>
    <message>
        <source>Images for use with email or the web will be resized to no larger than $WIDTH$ by $HEIGHT$ or $HEIGHT$ by $WIDTH$ $UNITS$ depending on orientation.</source>
        <extracomment>$WIDTH$, $HEIGHT$ and $UNITS$ are replaced by the largest size and its units; keep them as they are.</extracomment>
        <translation>Bilder für E-Mail oder das Web werden je nach Ausrichtung auf höchstens $WIDTH$ × $HEIGHT$ oder $HEIGHT$ × $WIDTH$ $UNITS$ verkleinert.</translation>
    </message>
    <message>
        <source>There are no pictures in that folder. Please choose another. Picture files must end in jpg, jpeg, heic, heif, png, tif, tiff or webp.</source>
        <translation>Dieser Ordner enthält keine Bilder. Bitte wählen Sie einen anderen. Bilddateien müssen auf jpg, jpeg, heic, heif, png, tif, tiff oder webp enden.</translation>
    </message>
    <message>
        <source>You cannot set the Processed Folder to the same location as the Originals Folder. Please choose another location.</source>
        <translation>Der Zielordner darf nicht derselbe Ort sein wie der Originalordner. Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Sorry - Cannot save the image.  Try changing the location of your Processed Folder and try again.  To change the location of your Processed Folder, click &apos;Processing Options&apos; on the toolbar.</source>
        <translation>Das Bild kann leider nicht gespeichert werden. Ändern Sie den Ort Ihres Zielordners und versuchen Sie es erneut. Um den Ort Ihres Zielordners zu ändern, klicken Sie in der Symbolleiste auf „Verarbeitungsoptionen“.</translation>
    </message>
    <message>
        <source>File exists and cannot be overwritten. Try saving it to a different folder.</source>
        <translation>Die Datei ist bereits vorhanden und kann nicht überschrieben werden. Speichern Sie sie in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>File exists. Do you want to replace it?</source>
        <translation>Die Datei ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Vellumo Version 1.00</source>
        <translation>Vellumo Version 1.00</translation>
    </message>
    <message>
        <source>Drag and drop a single file, or drop a single folder containing the pictures you want to process.  If you drop a single file, all pictures in that file&apos;s folder will be used.</source>
        <translation>Ziehen Sie eine einzelne Datei oder einen einzelnen Ordner mit den Bildern, die Sie verarbeiten möchten, hierher. Wenn Sie eine einzelne Datei ablegen, werden alle Bilder im Ordner dieser Datei verwendet.</translation>
    </message>
    <message>
        <source>You must select an image to process.</source>
        <translation>Sie müssen ein Bild zum Verarbeiten auswählen.</translation>
    </message>
    <message>
        <source>Please enter a valid file name</source>
        <translation>Bitte geben Sie einen gültigen Dateinamen ein.</translation>
    </message>
    <message>
        <source>Start your web browser and visit %1</source>
        <translation>Starten Sie Ihren Webbrowser und besuchen Sie %1</translation>
    </message>
    <message>
        <source>Sorry - Cannot read the picture again from %1
The picture was left as it was.</source>
        <translation>Das Bild kann leider nicht erneut aus %1 gelesen werden.
Das Bild bleibt unverändert.</translation>
    </message>
    <message>
        <source>Vellumo Image Processing</source>
        <translation>Vellumo Bildbearbeitung</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Select the folder where your Originals are located
Select Originals</source>
        <extracomment>A command&apos;s status-bar text, a line feed, then its tool tip.</extracomment>
        <translation>Ordner auswählen, in dem Ihre Originale liegen
Originalordner wählen</translation>
    </message>
    <message>
        <source>Set picture processing options
Processing Options</source>
        <translation>Optionen für die Bildverarbeitung festlegen
Verarbeitungsoptionen</translation>
    </message>
    <message>
        <source>Save the cropped area or the entire picture
Crop/Save Picture</source>
        <translation>Den Ausschnitt oder das ganze Bild speichern
Bild zuschneiden/speichern</translation>
    </message>
    <message>
        <source>Resize all the pictures in the Originals folder
Resize All</source>
        <translation>Alle Bilder im Originalordner verkleinern
Alle verkleinern</translation>
    </message>
    <message>
        <source>Use this folder for your Originals</source>
        <translation>Diesen Ordner als Originalordner verwenden</translation>
    </message>
    <message>
        <source>Quit the application; Exit Vellumo
Exit</source>
        <translation>Vellumo beenden
Beenden</translation>
    </message>
    <message>
        <source>Display picture true size
True Size</source>
        <translation>Bild in tatsächlicher Größe anzeigen
Tatsächliche Größe</translation>
    </message>
    <message>
        <source>Display the picture sized to fit
Size to Fit</source>
        <translation>Bild in das Fenster eingepasst anzeigen
In Fenster einpassen</translation>
    </message>
    <message>
        <source>Rotate picture counter-clockwise 90 degrees
Rotate Left</source>
        <translation>Bild um 90 Grad gegen den Uhrzeigersinn drehen
Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate picture clockwise 90 degrees
Rotate Right</source>
        <translation>Bild um 90 Grad im Uhrzeigersinn drehen
Nach rechts drehen</translation>
    </message>
    <message>
        <source>Slightly rotate the picture to level it
Adjust Rotation</source>
        <translation>Bild leicht drehen, um es auszurichten
Drehung anpassen</translation>
    </message>
    <message>
        <source>Flip picture horizontally - mirror image
Flip Horizontal</source>
        <translation>Bild horizontal spiegeln (Spiegelbild)
Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip picture vertically
Flip Vertical</source>
        <translation>Bild vertikal spiegeln
Vertikal spiegeln</translation>
    </message>
    <message>
        <source>View the next picture in the current folder
Next Picture</source>
        <translation>Nächstes Bild im aktuellen Ordner anzeigen
Nächstes Bild</translation>
    </message>
    <message>
        <source>View the previous picture in the current folder
Previous Picture</source>
        <translation>Vorheriges Bild im aktuellen Ordner anzeigen
Vorheriges Bild</translation>
    </message>
    <message>
        <source>View pictures in the Originals folder</source>
        <translation>Bilder im Originalordner anzeigen</translation>
    </message>
    <message>
        <source>View pictures in the Processed folder
View Processed</source>
        <translation>Bilder im Zielordner anzeigen
Zielordner anzeigen</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Hilfethemen anzeigen
Hilfethemen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über Vellumo</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zurück zum vorherigen Fensterbereich wechseln
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Restore the picture to its original state</source>
        <translation>Bild in den ursprünglichen Zustand zurücksetzen</translation>
    </message>
    <message>
        <source>CROP</source>
        <extracomment>The status bar&apos;s crop pane, before a crop is drawn.</extracomment>
        <translation>ZUSCHNITT</translation>
    </message>
    <message>
        <source>POS</source>
        <extracomment>The status bar&apos;s position pane, before the pointer is over the picture.</extracomment>
        <translation>POS.</translation>
    </message>
    <message>
        <source>Show or set the crop frame in picture pixels
Crop Size</source>
        <translation>Zuschnittrahmen in Pixeln des Bildes anzeigen oder festlegen
Zuschnittgröße</translation>
    </message>
    <message>
        <source>Drag the crop frame to any shape
Free</source>
        <translation>Den Zuschnittrahmen in beliebiger Form aufziehen
Frei</translation>
    </message>
    <message>
        <source>Keep the crop frame to the picture&apos;s own shape
Original</source>
        <translation>Den Zuschnittrahmen in der Form des Bildes halten
Original</translation>
    </message>
    <message>
        <source>Keep the crop frame square
1:1</source>
        <translation>Den Zuschnittrahmen quadratisch halten
1:1</translation>
    </message>
    <message>
        <source>Keep the crop frame to 4:5
4:5</source>
        <translation>Den Zuschnittrahmen im Verhältnis 4:5 halten
4:5</translation>
    </message>
    <message>
        <source>Keep the crop frame to 3:2
3:2</source>
        <translation>Den Zuschnittrahmen im Verhältnis 3:2 halten
3:2</translation>
    </message>
    <message>
        <source>Keep the crop frame to 4:3
4:3</source>
        <translation>Den Zuschnittrahmen im Verhältnis 4:3 halten
4:3</translation>
    </message>
    <message>
        <source>Keep the crop frame to 16:9
16:9</source>
        <translation>Den Zuschnittrahmen im Verhältnis 16:9 halten
16:9</translation>
    </message>
    <message>
        <source>Keep the crop frame to a ratio you type
Custom</source>
        <translation>Den Zuschnittrahmen in einem eingegebenen Verhältnis halten
Eigenes</translation>
    </message>
    <message>
        <source>Turn the crop shape between portrait and landscape
Turn Shape</source>
        <translation>Die Zuschnittform zwischen Hoch- und Querformat drehen
Form drehen</translation>
    </message>
    <message>
        <source>Drag along a line that should be level or upright to level the picture
Level by a Line</source>
        <translation>An einer Linie entlangziehen, die waagerecht oder senkrecht sein soll, um das Bild auszurichten
An einer Linie ausrichten</translation>
    </message>
    <message>
        <source>Frame the levelled picture without its empty corners
Crop Away Corners</source>
        <translation>Das ausgerichtete Bild ohne seine leeren Ecken einrahmen
Ecken wegschneiden</translation>
    </message>
</context>
<context>
    <name>TrimletApp</name>
    <message>
        <source>Select the folder containing the pictures you want to process</source>
        <translation>Wählen Sie den Ordner mit den Bildern, die Sie verarbeiten möchten</translation>
    </message>
</context>
<context>
    <name>WriteTarget</name>
    <message>
        <source>%1: The folder is not a full path.</source>
        <translation>%1: Der Ordner ist kein vollständiger Pfad.</translation>
    </message>
    <message>
        <source>%1: This is not a valid file name.</source>
        <translation>%1: Dies ist kein gültiger Dateiname.</translation>
    </message>
    <message>
        <source>No folder is given.</source>
        <translation>Es ist kein Ordner angegeben.</translation>
    </message>
    <message>
        <source>%1: The folder must be a full path, beginning with &quot;/&quot;.</source>
        <translation>%1: Der Ordner muss ein vollständiger Pfad sein, der mit „/“ beginnt.</translation>
    </message>
    <message>
        <source>%1: This is a file, not a folder.</source>
        <translation>%1: Dies ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>%1: The folder cannot be made. %2</source>
        <extracomment>%1 is the folder, %2 why its parent takes no new folder.</extracomment>
        <translation>%1: Der Ordner kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>%1: The folder is a link that leads out of the Processed folder.</source>
        <translation>%1: Der Ordner ist eine Verknüpfung, die aus dem Zielordner hinausführt.</translation>
    </message>
</context>
</TS>
