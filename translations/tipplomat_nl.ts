<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is geen geldig drijvendekommagetal</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Drijvendekommadeling door nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Drijvendekomma-overloop</translation>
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
        <translation>Programmapictogram</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 is een gratis programma dat laat zien hoe snel u dronken kunt worden.</translation>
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
        <translation>Voer uw gewicht in:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Voer in hoe lang u hebt gedronken:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>dronken</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>black-out</translation>
    </message>
    <message>
        <source>death</source>
        <translation>dood</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Nieuwe test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Voer het alcoholpercentage van de fles in:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Voer in hoeveel u uit deze fles hebt gedronken:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>Nu &amp;berekenen</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Volgende fles</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Bloedalcoholgehalte</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Inrijverbod</translation>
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
        <translation>U kunt rijden zolang u wilt, zonder enig probleem. Maar denk erom: nog één drankje en ook u hebt te veel alcohol in uw bloed. U hebt al %1 promille.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>U hebt al te veel alcohol in uw bloed om auto te rijden. Maar u kunt nog wel op de fiets naar de stad om verder te drinken. U hebt al %1 promille.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>U bent nu dronken: laat auto en fiets staan en ga lopend naar huis, of laat u door een nuchtere vriend thuisbrengen. U hebt %1 promille.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hé, u kunt niet weten dat u zoveel hebt gedronken, want u weet niet meer wat er gebeurd is. U zou een flinke black-out moeten hebben. U hebt %1 promille.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hé, speel niet met deze alcoholmeter. Als u zoveel hebt gedronken, zou u nu dood moeten zijn (let op het woordje ‘zou’). U hebt %1 promille.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Ik denk dat u een gewoontedrinker bent met flink wat training. U weet dat zo dronken zijn ongezond is, dus las een paar dagen pauze in voor u weer drinkt. U hebt %1 promille.</translation>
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
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 promille</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Fles %1</translation>
    </message>
</context>
</TS>
