<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
