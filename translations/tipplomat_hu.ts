<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nem érvényes lebegőpontos érték</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Érvénytelen lebegőpontos művelet</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Lebegőpontos osztás nullával</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Lebegőpontos túlcsordulás</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programikon</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>A Tipplomat 2000 ingyenes program, amely megmutatja, milyen gyorsan rúghatsz be.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Add meg a testsúlyodat:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Add meg, mióta iszol:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>részeg</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>filmszakadás</translation>
    </message>
    <message>
        <source>death</source>
        <translation>halál</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>Ú&amp;j teszt</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Add meg a palack alkoholtartalmát:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Add meg, mennyit ittál ebből a palackból:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Számítás</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Következő</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Véralkoholszint</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Behajtani tilos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Gond nélkül vezethetsz, ameddig csak akarsz. De ne feledd: még egy ital, és neked is túl sok alkohol lesz a véredben. Már %1&#xa0;ezrelék van benned.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Már túl sok alkohol van a véredben ahhoz, hogy autót vezess. De biciklivel még bemehetsz a városba tovább inni. Már %1&#xa0;ezrelék van benned.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Most részeg vagy: hagyd ott az autót és a biciklit, és menj haza gyalog, vagy vigyen el egy józan barátod. Most %1&#xa0;ezrelék van benned.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hé, nem tudhatod, hogy ennyit ittál, hiszen már nem emlékszel, mi történt. Biztos nagy filmszakadásod volt. Most %1&#xa0;ezrelék van benned.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hé, ne játssz ezzel a szondával. Ha ennyit ittál volna, most halottnak kellene lenned (figyeld a „kellene” szót). Most %1&#xa0;ezrelék van benned.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Szerintem rendszeresen iszol, és van benne gyakorlatod. Tudod, hogy nem egészséges így lerészegedni: tarts pár nap szünetet, mielőtt újra innál. Most %1&#xa0;ezrelék van benned.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Mind</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Véralkoholszint: %1 ezrelék</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. palack</translation>
    </message>
</context>
</TS>
