<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 ist Freeware und zeigt Ihnen, wie schnell Sie betrunken sein könnten.</translation>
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
        <translation>Bitte geben Sie Ihr Gewicht ein:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Bitte geben Sie die Trinkdauer ein:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>betrunken</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>Filmriss</translation>
    </message>
    <message>
        <source>death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Neuer Test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Bitte geben Sie den Alkoholgehalt der Flasche ein:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Wie viel haben Sie aus dieser Flasche getrunken?</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Neue &amp;Flasche</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Blutalkohol</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Einfahrt verboten</translation>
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
        <translation>Sie können fahren, solange Sie wollen, ganz ohne Probleme. Aber denken Sie daran: noch ein Getränk, und auch Sie haben zu viel Alkohol im Blut. Sie haben schon %1 Promille.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Sie haben schon zu viel Alkohol im Blut, um Auto zu fahren. Aber mit dem Rad können Sie noch in die Stadt fahren und weitertrinken. Sie haben schon %1 Promille.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Sie sind betrunken: Lassen Sie Auto und Rad stehen und gehen Sie zu Fuß heim, oder lassen Sie sich von einem nüchternen Freund fahren. Sie haben %1 Promille.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hey, Sie können gar nicht wissen, dass Sie so viel getrunken haben, denn Sie wissen nicht mehr, was passiert ist. Sie müssten einen Filmriss haben. Sie haben %1 Promille.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hey, spielen Sie nicht mit diesem Promillemesser. Wenn Sie so viel getrunken haben, müssten Sie jetzt tot sein (man beachte das „müssten“). Sie haben %1 Promille.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Ich glaube, Sie sind Gewohnheitstrinker und gut in Übung. Sie wissen, dass so ein Rausch ungesund ist, also machen Sie ein paar Tage Pause vom Trinken. Sie haben %1 Promille.</translation>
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
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 Promille</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. Flasche</translation>
    </message>
</context>
</TS>
